/*
 * Plans run first, one after another, and fill the job list; worker threads then take jobs from it
 * by a shared index. Each job gets a key from its name and the digests of its code, and under that
 * key the cache keeps receipts that pair input fingerprints with output digests. A receipt whose
 * inputs all still match spares the job: files that are missing or altered are fetched from the
 * cache. Otherwise the recipe runs against a recording workshop and leaves a new receipt.
 * Exceptions become lines in the report, so one failure does not end the bake.
 */
#include "bake/pipeline/oven.h"

#include <fnmatch.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "bake/pipeline/cache.h"
#include "bake/pipeline/digest.h"
#include "bake/pipeline/recording_workshop.h"
#include "engine/core/files.h"

namespace bake::inline pipeline {
namespace fs = std::filesystem;
namespace {

/// The code that every job runs through.
constexpr const char* kCommonCode[] = {"engine/core", "bake/pipeline"};

/// One bake, from planning to tidying up.
class Oven {
public:
    explicit Oven(const OvenSettings& settings) : settings(settings) {}

    BakeReport Run(std::span<const Planner> planners) {
        for (const Planner planner : planners) Attempt("", [&] { Plan(planner); });
        if (jobs.empty() && !settings.only.empty()) report.errors.push_back("no job is named like " + settings.only);
        RunJobs();
        // Only jobs that delivered are known to `makers`. After a failure or a filtered bake, the
        // files of the other jobs would look stale and be deleted.
        if (report.errors.empty() && settings.only.empty()) RemoveStaleOutputs();
        if (report.baked > 0) cache.Trim(settings.cacheBytes);
        std::ranges::sort(report.errors);
        return report;
    }

private:
    void Attempt(const std::string& jobName, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            // By now the exception has unwound `work`, so a lock that `Deliver` held when it threw
            // is free again; the mutex is not recursive.
            const std::scoped_lock lock(mutex);
            report.errors.push_back(error.what() + (jobName.empty() ? "" : " (baking " + jobName + ")"));
        }
    }

    void Plan(Planner planner) {
        // "vase" becomes "*vase*" and matches "props/vase", as no flag keeps `*` from matching a
        // slash. An empty filter gives "**", which matches every name.
        const std::string pattern = "*" + settings.only + "*";
        for (Job& job : planner(sources)) {
            // Checked before the filter, so a clash is reported even if neither job would be run.
            if (!names.insert(job.name).second) throw std::runtime_error("two jobs are named " + job.name);
            if (fnmatch(pattern.c_str(), job.name.c_str(), 0) == 0) jobs.push_back(std::move(job));
        }
    }

    void RunJobs() {
        std::atomic<size_t> next = 0;
        // Declared after `next`, so that the threads are joined before the counter they share is
        // gone.
        std::vector<std::jthread> workers;
        for (int i = 0; i < settings.threads; ++i) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < jobs.size(); index = next++) {
                    Attempt(jobs[index].name, [&] { Update(jobs[index]); });
                }
            });
        }
    }

    void Update(const Job& job) {
        const std::string key = KeyOf(job);
        if (Restore(job, key)) return;
        // Names are unique within a bake, so a rival for this key is another bake on the same
        // cache. It may have finished the job since the first look, hence the second.
        const Cache::Claim claim = cache.ClaimJob(key);
        if (!Restore(job, key)) BakeAfresh(job, key);
    }

    std::string KeyOf(const Job& job) const {
        // The set sorts the folders and drops repeats, so the order in which a job lists its code
        // does not alter its key.
        std::set<std::string> folders(std::begin(kCommonCode), std::end(kCommonCode));
        for (const std::string& folder : job.code) folders.insert("bake/" + folder);
        std::string identity = job.name;
        for (const std::string& folder : folders) {
            if (!settings.code.contains(folder)) throw std::runtime_error("there is no code in src/" + folder);
            identity += "\n" + settings.code.at(folder);
        }
        return Digest(identity);
    }

    bool Restore(const Job& job, const std::string& key) {
        const auto unchanged = [&](const auto& input) { return sources.Fingerprint(input.first) == input.second; };
        for (const Receipt& receipt : cache.Receipts(key)) {
            if (!std::ranges::all_of(receipt.inputs, unchanged)) continue;
            const auto files = FetchMissing(receipt);
            // Another receipt with the same inputs may still have all its files.
            if (!files) continue;
            Deliver(job, key, receipt, *files);
            const std::scoped_lock lock(mutex);
            ++(files->empty() ? report.upToDate : report.restored);
            return true;
        }
        return false;
    }

    /// The outputs that the baked folder lacks, unless the cache has lost one of them.
    std::optional<std::map<std::string, std::string>> FetchMissing(const Receipt& receipt) const {
        std::map<std::string, std::string> files;
        for (const auto& [path, digest] : receipt.outputs) {
            const fs::path file = settings.baked / path;
            // Compared by content, so an output that was changed by hand is put back.
            if (fs::is_regular_file(file) && Digest(ReadFile(file)) == digest) continue;
            auto bytes = cache.Get(digest);
            if (!bytes) return std::nullopt;
            files[path] = std::move(*bytes);
        }
        return files;
    }

    void BakeAfresh(const Job& job, const std::string& key) {
        const auto start = std::chrono::steady_clock::now();
        RecordingWorkshop workshop(sources);
        // Outputs stay in memory until this returns; a recipe that throws leaves the baked folder
        // and the cache as they were.
        job.run(workshop);
        Receipt receipt{.inputs = workshop.inputs};
        for (const auto& [path, bytes] : workshop.outputs) receipt.outputs[path] = cache.Put(bytes);
        Deliver(job, key, receipt, workshop.outputs);
        const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;

        const std::scoped_lock lock(mutex);
        ++report.baked;
        const size_t done = report.baked + report.restored + report.upToDate;
        if (settings.progress) settings.progress(job, took.count(), done, jobs.size());
    }

    void Deliver(const Job& job, const std::string& key, const Receipt& receipt,
                 const std::map<std::string, std::string>& files) {
        // Goes through all outputs of the receipt, not just `files`, because those already in
        // place need a maker too or they would be removed as stale. All are claimed before the
        // first is written, so a clash writes nothing.
        for (const auto& [path, digest] : receipt.outputs) {
            const std::scoped_lock lock(mutex);
            const auto [maker, isNew] = makers.emplace(path, job.name);
            if (!isNew) throw std::runtime_error(fmt::format("{} is also made by {}", path, maker->second));
        }
        for (const auto& [path, bytes] : files) WriteFile(settings.baked / path, bytes);
        cache.Keep(key, receipt);
    }

    void RemoveStaleOutputs() const {
        // A missing baked folder sets the error code and gives an empty list.
        std::error_code ignored;
        std::vector<fs::path> paths(fs::recursive_directory_iterator(settings.baked, ignored), {});
        // Backwards, so that a folder comes after what is in it; it goes only if that has left it empty.
        for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
            if (!makers.contains(path->lexically_relative(settings.baked).generic_string())) fs::remove(*path, ignored);
        }
    }

    // Must come before `sources` and `cache`, which are initialised from it.
    const OvenSettings& settings;
    SourceTree sources{settings.sources};
    Cache cache{settings.cache};
    std::set<std::string> names;
    std::vector<Job> jobs;

    // Guards `report` and `makers` while the workers run. `names` and `jobs` are filled before
    // that and only read afterwards.
    std::mutex mutex;
    /// The job that makes each output.
    std::map<std::string, std::string> makers;
    BakeReport report;
};

}

BakeReport Bake(std::span<const Planner> planners, const OvenSettings& settings) {
    return Oven(settings).Run(planners);
}

}
