/*
 * Tests how the bench judges and gathers numbers: amounts are added to a report that prints to a
 * string, a percentile is taken of made-up times, and a sampler counts the frames of a running
 * game.
 */
#include <sstream>

#include "support/test_game.h"
#include "tools/bench/report.h"
#include "tools/bench/sampler.h"

namespace game {
namespace {

using testing::ContainsRegex;

TEST(Bench, OnlyAnAmountOverItsBudgetFailsTheRun) {
    std::ostringstream out;
    Report report(out);
    // An amount equal to its limit is still within it. The load time is twice its limit and is
    // marked slow, yet the run passes until the triangles go one over.
    report.Add(kDrawCalls, kDrawCalls.limit);
    report.Add(kLoadTime, kLoadTime.limit * 2);
    EXPECT_TRUE(report.Passed());
    EXPECT_THAT(out.str(), ContainsRegex("1000.0 of +500 ms +slow"));
    report.Add(kTriangles, kTriangles.limit + 1);
    EXPECT_FALSE(report.Passed());
}

TEST(Bench, APercentileLeavesOutOnlyTheRareWorst) {
    std::vector<Timing> timings;
    // The slowest come first, so the result cannot lean on the order of the input. Of 200 times,
    // 0.99 covers 198, which leaves out 199 and 200.
    for (double time = 200; time > 0; --time) timings.push_back({.elapsed = time});
    EXPECT_EQ(Percentile(timings, &Timing::elapsed, 0.99), 198);
    EXPECT_EQ(Percentile(timings, &Timing::elapsed, 1), 200);
}

class BenchInGame : public TestGame {
protected:
    BenchInGame() : TestGame({.size = {160, 90}}) {}
};

TEST_F(BenchInGame, ACrowdThatComesAndGoesIsCounted) {
    Write("empty.yaml", "objects: [{name: Eye, Camera: {}}]");
    Use<Scenes>().AddToBuild("empty", "empty");
    driver->Load("empty");
    const Sampler sampler(*driver, 1, 1);
    driver->Step();

    // Each has a colour of its own, so that no two share a draw.
    constexpr int kCrowd = 20;
    Object& crowd = Spawn("{name: Crowd, position: [0, 0, 2]}");
    for (int i = 0; i < kCrowd; ++i) {
        Spawn(fmt::format("{{Water: {{color: {:02X}AAFF}}, rotation: [-90, 0, 0]}}", i), {.parent = &crowd});
    }
    driver->Step();
    crowd.SetActive(false);
    driver->Step();

    EXPECT_EQ(sampler.Taken().frames.size(), 3);
    EXPECT_GE(sampler.Taken().most.drawCalls, kCrowd);
}

}
}
