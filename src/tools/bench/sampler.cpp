/*
 * Borrows a driver's per-frame hook for the lifetime of one object, timing the frames of the scene
 * that was active at construction and drawing at intervals among them. The figures add up in one
 * set of samples that the owner can read at any time.
 */
#include "tools/bench/sampler.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace tools::inline bench {

Sampler::Sampler(Driver& driver, int quality, int framesPerDraw)
    : driver(driver), framesPerDraw(framesPerDraw), scene(Use<Scenes>().Active().Name()) {
    Use<Renderer>().SetQualityLevel(quality);
    // The first picture at a quality pays for the change.
    driver.Draw();
    samples.stillShadows = Use<Renderer>().StillShadowStats();
    driver.aroundFrame = [this](const auto& frame) { Measure(frame); };
}

Sampler::~Sampler() {
    driver.aroundFrame = nullptr;
}

bool Sampler::IsInScene() const {
    return Use<Scenes>().Active().Name() == scene;
}

void Sampler::Measure(const std::function<void()>& frame) {
    // Read before the frame runs, since the frame may be the one that ends the load, and its time
    // would still count the loading.
    const bool isLoading = Use<Scenes>().IsBusy();
    const Timing timing = Time(frame);
    if (isLoading || !IsInScene()) return;
    // The count is taken before the push, so with 3 frames per draw the first, fourth and seventh
    // counted frames are drawn; it must not be 0.
    if (samples.frames.size() % framesPerDraw == 0) Draw();
    samples.frames.push_back(timing);
}

void Sampler::Draw() {
    DrawCost cost;
    samples.draws.push_back(Time([&] { cost = driver.Draw(); }));
    samples.most.drawCalls = std::max(samples.most.drawCalls, cost.drawCalls);
    samples.most.triangles = std::max(samples.most.triangles, cost.triangles);
    samples.mostMegabytes = std::max(samples.mostMegabytes, ResidentMegabytes());
}

}
