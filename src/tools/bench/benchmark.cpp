#include "tools/bench/benchmark.h"

#include "engine/scene/scenes.h"
#include "services/store/store.h"
#include "tools/bench/sampler.h"

namespace tools::inline bench {
namespace {

constexpr float kWatchedSeconds = 5;

/// As the menu would.
void Enter(Driver& driver, const std::string& scene) {
    Use<Store>().SetInt("single", 1);
    driver.Load(scene);
}

/// Returns the scenes of the build.
std::vector<std::string> MeasureStart(const BenchOptions& options, Report& report) {
    Driver driver(options.game);
    driver.Step();
    driver.Draw();
    report.Heading("The program");
    report.Add(kStartTime, MillisecondsSinceProcessStart());
    report.Add(kBakedSize, FolderMegabytes(ShareFolder() / "baked"));

    std::vector<std::string> scenes;
    for (int index = 0; index < Use<Scenes>().BuildCount(); ++index) scenes.push_back(Use<Scenes>().NameAt(index));
    return scenes;
}

void MeasureLoad(Driver& driver, const std::string& scene, Report& report) {
    const Timing load = Time([&] { Enter(driver, scene); });
    const Timing picture = Time([&] { driver.Draw(); });
    report.Add(kLoadTime, load.elapsed + picture.elapsed,
               fmt::format("processor {:.0f}, and {:.0f} for the picture", load.ownThread, picture.ownThread));
}

void MeasureScene(const BenchOptions& options, const std::string& scene, Report& report) {
    report.Heading(scene);
    ReleaseFreedMemory();
    Driver driver(options.game);
    driver.Step();
    driver.Draw();
    MeasureLoad(driver, scene, report);

    const Sampler sampler(driver, options.framesPerDraw);
    driver.PlayUntil([&] { return !sampler.IsInScene(); }, kWatchedSeconds);
    sampler.AddTo(report);
}

/// Goes round the scenes, and compares like with like: the end of the last round with that of one that filled the
/// caches.
void MeasureGrowth(const BenchOptions& options, const std::vector<std::string>& scenes, Report& report) {
    report.Heading("Going round the scenes");
    ReleaseFreedMemory();
    Driver driver(options.game);
    double mostMemory = 0;
    const auto goRound = [&] {
        for (const std::string& scene : scenes) {
            Enter(driver, scene);
            driver.Draw();
            mostMemory = std::max(mostMemory, ResidentMegabytes());
        }
    };

    goRound();
    goRound();
    const double allocated = AllocatedMegabytes();
    const double resident = ResidentMegabytes();
    for (size_t loads = 0; loads < kGrowthLoads; loads += scenes.size()) goRound();
    report.Add(kMemoryGrowth, AllocatedMegabytes() - allocated,
               fmt::format("allocated; resident from {:.0f} to {:.0f}", resident, ResidentMegabytes()));
    report.Add(kMemory, mostMemory);
}

/// What goes wrong in one measurement does not keep the others from being made.
void Attempt(Report& report, const std::function<void()>& measure) {
    try {
        measure();
    } catch (const std::exception& error) {
        report.Fail(error.what());
    }
}

}

void RunBenchmark(const BenchOptions& options, Report& report) {
    std::vector<std::string> scenes;
    Attempt(report, [&] { scenes = MeasureStart(options, report); });
    if (!options.scenes.empty()) scenes = options.scenes;
    for (const std::string& scene : scenes) Attempt(report, [&] { MeasureScene(options, scene, report); });
    if (options.measuresGrowth && !scenes.empty()) Attempt(report, [&] { MeasureGrowth(options, scenes, report); });
    report.Summarize();
}

}
