#pragma once

#include "tools/bench/report.h"
#include "tools/driver/driver.h"

namespace tools::inline bench {

struct BenchOptions {
    DriverOptions game;
    /// The whole build if it is empty.
    std::vector<std::string> scenes;
    /// The folder of the files "<scene>.route". A scene that has none is watched for a few seconds.
    std::filesystem::path routes;
    int framesPerDraw = Driver::kFramesPerSecond;
    bool measuresGrowth = true;
    /// Only the loads that measure memory's growth, in this process, which another run of the bench has started.
    bool measuresOnlyGrowth = false;
};

/// Measures the start, each scene in a game of its own, and then memory's growth, in a process of its own. The start
/// counts from that of the process, so call it first thing.
void RunBenchmark(const BenchOptions& options, Report& report);

}
