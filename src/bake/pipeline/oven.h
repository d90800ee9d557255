#pragma once

#include <map>
#include <span>

#include "bake/pipeline/job.h"

namespace bake::inline pipeline {

struct OvenSettings {
    std::filesystem::path sources;
    /// Belongs to the baker: a whole bake removes every file in it that no job makes.
    std::filesystem::path baked;
    std::filesystem::path cache;
    uintmax_t cacheBytes = uintmax_t{2} << 30;
    /// A digest of the code of each folder, by its path from src/.
    std::map<std::string, std::string> code;
    /// If not empty, only the jobs with this in their names are run; `*` and `?` are wildcards.
    std::string only;
    int threads = 1;
    /// Told of each job that had to be run, one call at a time.
    std::function<void(const Job& job, float seconds, size_t done, size_t total)> progress;
};

struct BakeReport {
    int baked = 0;
    /// Jobs whose outputs were copied from the cache.
    int restored = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date with the sources. A job that fails changes nothing and stops no other.
BakeReport Bake(std::span<const Planner> planners, const OvenSettings& settings);

}
