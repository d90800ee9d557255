#include "tools/bench/sampler.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace tools::inline bench {
namespace {

/// Timing a view takes six draws, so only one in this many of those that are counted is timed.
constexpr int kCountsPerTiming = 10;
constexpr double kMedian = 0.5;
constexpr double kNearlyAll = 0.99;
constexpr double kAll = 1;

}

Sampler::Sampler(Driver& driver, int framesPerDraw)
    : driver(driver), framesPerDraw(framesPerDraw), scene(Use<Scenes>().Active().Name()) {
    driver.aroundFrame = [this](const auto& frame) { Measure(frame); };
}

Sampler::~Sampler() {
    driver.aroundFrame = nullptr;
}

bool Sampler::IsInScene() const {
    return Use<Scenes>().Active().Name() == scene;
}

void Sampler::Measure(const std::function<void()>& frame) {
    const bool isLoading = Use<Scenes>().IsBusy();
    const Timing timing = Time(frame);
    if (isLoading || !IsInScene()) return;
    if (frames.size() % framesPerDraw == 0) {
        if (drawsCounted++ % kCountsPerTiming == 0) TimeDraws();
        CountDraw();
    }
    frames.push_back(timing);
}

void Sampler::CountDraw() {
    Use<Renderer>().SetQualityLevel(Quality::kHighest);
    const DrawCost cost = driver.Draw();
    mostDrawCalls = std::max(mostDrawCalls, cost.drawCalls);
    mostTriangles = std::max(mostTriangles, cost.triangles);
    mostMemory = std::max(mostMemory, ResidentMegabytes());
}

void Sampler::TimeDraws() {
    for (size_t i = 0; i < kDrawTimes.size(); ++i) {
        Use<Renderer>().SetQualityLevel(kDrawTimes[i].quality);
        // The first picture at another quality pays for the change.
        driver.Draw();
        draws[i].push_back(Time([this] { driver.Draw(); }));
    }
}

void Sampler::AddTo(Report& report) const {
    if (frames.empty()) return report.Fail("the scene ended before a frame of it could be measured");
    const FrameStats still = Use<Renderer>().StillShadowStats();
    report.Add(kDrawCalls, mostDrawCalls,
               fmt::format("in {} views; still shadows, once: {}", drawsCounted, still.drawCalls));
    report.Add(kTriangles, mostTriangles, fmt::format("still shadows, once: {}", still.triangles));

    const auto worst = std::ranges::max_element(frames, {}, &Timing::ownThread);
    report.Add(kFrameTime, Percentile(frames, &Timing::elapsed, kNearlyAll),
               fmt::format("processor {:.1f}, at worst {:.1f} in frame {} of {}",
                           Percentile(frames, &Timing::ownThread, kNearlyAll), worst->ownThread,
                           worst - frames.begin() + 1, frames.size()));
    for (size_t i = 0; i < kDrawTimes.size(); ++i) {
        report.Add(
            kDrawTimes[i].budget, Percentile(draws[i], &Timing::elapsed, kMedian),
            fmt::format("at worst {:.1f}; processor {:.1f}, with all threads {:.1f}",
                        Percentile(draws[i], &Timing::elapsed, kAll), Percentile(draws[i], &Timing::ownThread, kMedian),
                        Percentile(draws[i], &Timing::allThreads, kMedian)));
    }
    report.Add(kMemory, mostMemory);
}

}
