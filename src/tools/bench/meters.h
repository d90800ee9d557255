#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/prelude.h"

namespace tools::inline bench {

/// In milliseconds.
struct Timing {
    double elapsed = 0;
    /// Processor time, which other programs disturb far less: of the calling thread, and of all threads together.
    double ownThread = 0;
    double allThreads = 0;
};

Timing Time(const std::function<void()>& work);
/// The least value of a field that this share of the timings does not exceed; 0 if there are none.
double Percentile(std::vector<Timing> timings, double Timing::*field, double share);

double MillisecondsSinceProcessStart();
double ResidentMegabytes();
/// What is allocated and not yet freed, wherever it lies.
double AllocatedMegabytes();
/// Hands freed memory back to the system, so that one measurement does not count in the next.
void ReleaseFreedMemory();
double FolderMegabytes(const std::filesystem::path& folder);

}
