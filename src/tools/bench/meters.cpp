/*
 * Takes the bench's readings of time, memory and disk use. Times come from the system's clocks in
 * milliseconds, resident memory and the start of the process from /proc, and allocated memory from
 * the allocator's own counts. Sizes are in megabytes of a million bytes.
 */
#include "tools/bench/meters.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace tools::inline bench {
namespace {

constexpr double kMegabyte = 1e6;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Counting from 1, as the system's manual does.
double NumberInFile(const char* file, int position) {
    std::ifstream words(file);
    std::string word;
    while (position-- > 0) words >> word;
    return std::stod(word);
}

}

Timing Time(const std::function<void()>& work) {
    const double allThreads = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double ownThread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    // Started last and read first, so that reading the processor clocks does not count as elapsed
    // time.
    const double start = Milliseconds(CLOCK_MONOTONIC);
    work();
    return {.elapsed = Milliseconds(CLOCK_MONOTONIC) - start,
            .ownThread = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownThread,
            .allThreads = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allThreads};
}

double Percentile(std::vector<Timing> timings, double Timing::*field, double share) {
    if (timings.empty()) return 0;
    std::ranges::sort(timings, {}, field);
    // The rank counts from 1: for 15 timings and a share of 0.5, 7.5 rounds up to 8, which is
    // index 7. A share of 0 still gives the least.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(timings.size())));
    return timings[std::max<size_t>(rank, 1) - 1].*field;
}

double MillisecondsSinceProcessStart() {
    constexpr int kStartTicks = 22;
    const double start = NumberInFile("/proc/self/stat", kStartTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    // The start is given in ticks since boot, so the clock must count from boot too: at 100 ticks
    // a second, 250 ticks are 2500 ms.
    return Milliseconds(CLOCK_BOOTTIME) - start * 1e3;
}

double ResidentMegabytes() {
    constexpr int kResidentPages = 2;
    return NumberInFile("/proc/self/statm", kResidentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double AllocatedMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that the allocator maps on their own are counted apart from the rest.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

void ReleaseFreedMemory() {
    malloc_trim(0);
}

double FolderMegabytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kMegabyte;
}

}
