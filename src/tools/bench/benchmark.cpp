#include "tools/bench/benchmark.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "services/store/store.h"
#include "tools/bench/sampler.h"
#include "tools/routes/route.h"

namespace tools::inline bench {
namespace {

constexpr float kWatchedSeconds = 5;
/// Players reach every later scene of the build from this one.
constexpr int kMenuIndex = 1;
/// The best quality gives the counts, so the others can do with fewer pictures.
constexpr int kRarerAtLesserQualities = 2;
/// The median of fewer pictures than this says little, so short scenes are drawn more often.
constexpr size_t kLeastPictures = 15;
constexpr double kMedian = 0.5;
constexpr double kNearlyAll = 0.99;

/// As the menu would, and on to the second frame, in which a level's camera finds the cat.
void Enter(Driver& driver, const std::string& scene) {
    Use<Store>().SetInt("single", 1);
    driver.Load(scene);
    driver.Step();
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

/// Draws one frame in `most`, or more often if the scene has fewer than enough of them.
int FramesPerDraw(size_t frames, int most) {
    return std::clamp(static_cast<int>(frames / kLeastPictures), 1, most);
}

Samples Play(Driver& driver, const std::filesystem::path& route, int quality, int framesPerDraw) {
    const Sampler sampler(driver, quality, framesPerDraw);
    if (std::filesystem::exists(route)) {
        PlayRoute(driver, route);
    } else {
        driver.PlayUntil([&] { return !sampler.IsInScene(); }, kWatchedSeconds);
    }
    if (sampler.Taken().frames.empty()) throw DriverError("the scene ended before a frame of it could be measured");
    return sampler.Taken();
}

void ReportPlay(const Samples& samples, Report& report) {
    const auto& [frames, draws, most, still, megabytes] = samples;
    report.Add(kDrawCalls, most.drawCalls,
               fmt::format("in {} views; still shadows, once: {}", draws.size(), still.drawCalls));
    report.Add(kTriangles, most.triangles, fmt::format("still shadows, once: {}", still.triangles));
    report.Add(kMemory, megabytes);
    const auto worst = std::ranges::max_element(frames, {}, &Timing::ownThread);
    report.Add(kFrameTime, Percentile(frames, &Timing::elapsed, kNearlyAll),
               fmt::format("processor {:.1f}, at worst {:.1f} in frame {} of {}",
                           Percentile(frames, &Timing::ownThread, kNearlyAll), worst->ownThread,
                           worst - frames.begin() + 1, frames.size()));
}

void ReportDraws(const Samples& samples, int framesPerDraw, const Budget& budget, Report& report) {
    const auto median = [&](double Timing::*field) { return Percentile(samples.draws, field, kMedian); };
    const auto worst = std::ranges::max_element(samples.draws, {}, &Timing::elapsed);
    report.Add(
        budget, median(&Timing::elapsed),
        fmt::format("of {} pictures; at worst {:.1f} in frame {} (processor {:.1f}, with all threads {:.1f}); "
                    "processor {:.1f}, with all threads {:.1f}",
                    samples.draws.size(), worst->elapsed, (worst - samples.draws.begin()) * framesPerDraw + 1,
                    worst->ownThread, worst->allThreads, median(&Timing::ownThread), median(&Timing::allThreads)));
}

void MeasureScene(const BenchOptions& options, const std::string& scene, Report& report) {
    const std::filesystem::path route = options.routes / (scene + ".route");
    report.Heading(std::filesystem::exists(route) ? scene + ", along its route" : scene);
    ReleaseFreedMemory();
    Driver driver(options.game);
    driver.Step();
    driver.Draw();
    if (Use<Scenes>().BuildIndex(scene) > kMenuIndex) {
        Enter(driver, Use<Scenes>().NameAt(kMenuIndex));
        driver.Draw();
    }
    MeasureLoad(driver, scene, report);

    const bool watched = !std::filesystem::exists(route);
    const int bestFramesPerDraw =
        watched ? FramesPerDraw(static_cast<size_t>(kWatchedSeconds * Driver::kFramesPerSecond), options.framesPerDraw)
                : options.framesPerDraw;
    const Samples best = Play(driver, route, kBestDrawTime.quality, bestFramesPerDraw);
    ReportPlay(best, report);
    ReportDraws(best, bestFramesPerDraw, kBestDrawTime.budget, report);
    for (const auto& [quality, budget] : kLesserDrawTimes) {
        Enter(driver, scene);
        const int framesPerDraw = FramesPerDraw(best.frames.size(), options.framesPerDraw * kRarerAtLesserQualities);
        ReportDraws(Play(driver, route, quality, framesPerDraw), framesPerDraw, budget, report);
    }
}

/// Goes round the scenes, and compares like with like: the end of the last round with that of one that filled the
/// caches.
void MeasureGrowth(const BenchOptions& options, const std::vector<std::string>& scenes, Report& report) {
    report.Heading("Going round the scenes");
    ReleaseFreedMemory();
    Driver driver(options.game);
    double mostMemory = 0;
    const auto goRound = [&] {
        // Each round makes the same choices, or a dancer's coat that differs from the one before would count as growth.
        Use<Random>() = Random(options.game.seed);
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

/// The software renderer's drawing threads keep what they were handed for a picture (its triangles, and references to
/// its textures) until they happen to take up the same batch of work again, which may be many pictures later: readings
/// taken at the same point of each round went up and down by 20 to 35 MB, whatever the game itself had freed. Drawn on
/// the main thread alone, the same readings agree to the byte. So the loads go round in a process of their own that
/// draws so, and its lines join this report.
void MeasureGrowthApart(const BenchOptions& options, const std::vector<std::string>& scenes, Report& report) {
    std::cout.flush();
    std::string program = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<std::string> words = {
        program, "--only-growth", "--variant", options.game.variant, "--seed", std::to_string(options.game.seed)};
    words.insert(words.end(), scenes.begin(), scenes.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::vector<std::string> settings = {"LP_NUM_THREADS=0"};
    for (char** setting = environ; *setting; ++setting) {
        if (std::strncmp(*setting, "LP_NUM_THREADS=", 15) != 0) settings.emplace_back(*setting);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0) {
        throw DriverError("the loads could not be started in a process of their own");
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report.Fail("the loads, in a process of their own, did not pass");
}

/// The software renderer starts a thread for every core that it finds, so on a larger machine it would draw faster
/// than the budgets mean. It gets as many as their machine has, unless whoever runs the bench says otherwise.
void DrawWithTheBudgetsCores() {
    setenv("LP_NUM_THREADS", std::to_string(kBudgetCores).c_str(), 0);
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
    if (options.measuresOnlyGrowth) {
        Attempt(report, [&] { MeasureGrowth(options, options.scenes, report); });
        return;
    }
    DrawWithTheBudgetsCores();
    std::vector<std::string> scenes;
    Attempt(report, [&] { scenes = MeasureStart(options, report); });
    if (!options.scenes.empty()) scenes = options.scenes;
    for (const std::string& scene : scenes) Attempt(report, [&] { MeasureScene(options, scene, report); });
    if (options.measuresGrowth && !scenes.empty()) {
        Attempt(report, [&] { MeasureGrowthApart(options, scenes, report); });
    }
    report.Summarize();
}

}
