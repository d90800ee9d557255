#pragma once

#include "engine/render/frame_stats.h"
#include "tools/bench/meters.h"
#include "tools/driver/driver.h"

namespace tools::inline bench {

/// What one play of a scene cost.
struct Samples {
    std::vector<Timing> frames;
    std::vector<Timing> draws;
    FrameStats most;
    FrameStats stillShadows;
    double mostMegabytes = 0;
};

/// While it lives, times every frame that a driver runs in the present scene, and draws some of them at one quality.
class Sampler {
public:
    Sampler(Driver& driver, int quality, int framesPerDraw);
    ~Sampler();
    Sampler(const Sampler&) = delete;
    Sampler& operator=(const Sampler&) = delete;

    bool IsInScene() const;
    const Samples& Taken() const { return samples; }

private:
    void Measure(const std::function<void()>& frame);
    void Draw();

    Driver& driver;
    int framesPerDraw;
    std::string scene;
    Samples samples;
};

}
