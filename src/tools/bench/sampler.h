#pragma once

#include "tools/bench/meters.h"
#include "tools/bench/report.h"
#include "tools/driver/driver.h"

namespace tools::inline bench {

/// While it lives, times every frame that a driver runs in the present scene, and draws some of them.
class Sampler {
public:
    Sampler(Driver& driver, int framesPerDraw);
    ~Sampler();
    Sampler(const Sampler&) = delete;
    Sampler& operator=(const Sampler&) = delete;

    bool IsInScene() const;
    void AddTo(Report& report) const;

private:
    void Measure(const std::function<void()>& frame);
    void CountDraw();
    void TimeDraws();

    Driver& driver;
    int framesPerDraw;
    std::string scene;
    std::vector<Timing> frames;
    /// One list for each of `kDrawTimes`.
    std::array<std::vector<Timing>, kDrawTimes.size()> draws;
    int drawsCounted = 0;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    double mostMemory = 0;
};

}
