/*
 * Tests the player of routes on small courses built in a bare level. Each test spawns its
 * obstacles, writes a few steps to a route file, plays them and checks where the cat or its car
 * ends up. The faulty routes must throw an error that says what went wrong.
 */
#include "tools/routes/route.h"

#include "game/world/rides/vehicle.h"
#include "support/test_level.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Leaves a place that the cat cannot reach after a while, as a creature would.
struct Escape : Component {
    void OnFrame() override {
        // Once the time is past, this sets the place again on each frame, so the object stays
        // there whatever else moves it.
        if (Time().now > at) Owner().SetPosition(to);
    }
    double at = 0;
    Vec3 to{0};
};

class RoutePlayer : public TestLevel {
protected:
    RoutePlayer() { EnterBareLevel(); }

    // Overwrites the same file each time, so the line numbers in errors start again at 1 with
    // every call.
    int Play(std::string_view text) {
        Write("test.route", text);
        return PlayRoute(*driver, assets.Path() / "test.route");
    }
};

TEST_F(RoutePlayer, FindsItsWayRoundAWallOntoATableAndAShelfAndDownAgain) {
    Spawn("{name: Wall, position: [0, 0, -4], BoxCollider: {center: [0, 1.5, 0], size: [2, 3, 0.2]}}");
    Spawn("{name: Table, position: [0, 0, -2], BoxCollider: {center: [0, 0.75, 0], size: [1, 0.05, 1]}}");
    Spawn("{name: Shelf, position: [0, 0, -1.4], BoxCollider: {center: [0, 2.1, 0], size: [1, 0.05, 0.4]}}");
    Play("climb Shelf # Too high from the floor.");
    // The shelf is centred at 2.1 and 0.05 thick, so its top is at 2.125.
    EXPECT_LT(glm::distance(Cat().Owner().Position(), Vec3(0, 2.125f, -1.4f)), 0.15f);
    Play("go 0 0 -2");
    EXPECT_LT(glm::distance(Cat().Owner().Position(), Vec3(0, 0, -2)), 0.15f);
}

TEST_F(RoutePlayer, ClimbsStairsAndLeapsAGap) {
    // `south` is the edge with the lowest z, and the block stands on the floor, hence the halves
    // added to find its centre.
    const auto addBlock = [](float south, float depth, float height) {
        Spawn(fmt::format("{{name: Block, position: [0, {}, {}], BoxCollider: {{size: [1, {}, {}]}}}}", height / 2,
                          south + depth / 2, height, depth));
    };
    // Twelve steps of 0.28 by 0.18 end at z = -0.64 and a height of 2.16. The landing starts at
    // -0.36 at that same height, which leaves a gap of 0.28 to leap.
    for (float step = 0; step < 12; ++step) addBlock(-4 + step * 0.28f, 0.28f, (step + 1) * 0.18f);
    addBlock(-0.36f, 1, 2.16f);
    Play("go 0 2.16 0.2");
    EXPECT_LT(glm::distance(Cat().Owner().Position(), Vec3(0, 2.16f, 0.2f)), 0.15f);
}

TEST_F(RoutePlayer, DrivesACarRoundAPostThatItRunsIntoAndBackBehindItselfAndGetsOut) {
    Object& car = Spawn("{template: templates/village/car, position: [0, 0, -4]}");
    Spawn("{name: Post, position: [0, 0, -1.5], BoxCollider: {center: [0, 0.5, 0], size: [0.4, 1, 0.4]}}");
    driver->Step(30);
    car.Get<Vehicle>()->Board(Cat().Owner());
    Play("drive 0 0 3");
    // The product drops the height, so only the distance over the ground is measured.
    EXPECT_LT(glm::distance(car.Position() * Vec3(1, 0, 1), Vec3(0, 0, 3)), 1.2f);
    Play("drive 0 0 -6");
    EXPECT_LT(glm::distance(car.Position() * Vec3(1, 0, 1), Vec3(0, 0, -6)), 1.2f);
    Play("leave");
    EXPECT_FALSE(car.Get<Vehicle>()->IsOccupied());
}

TEST_F(RoutePlayer, WaitsForATargetThatIsOutOfReachToComeOutButNotForEver) {
    // A post too tall and thin to climb.
    Spawn("{name: Post, position: [0, 1.5, -2], BoxCollider: {size: [0.1, 3, 0.1]}}");
    // The post's top is at 3, and the mouse sits just above it for the first four seconds.
    Object& mouse = Spawn("{name: Mouse, position: [0, 3.05, -2]}");
    Escape& escape = mouse.Add<Escape>();
    escape.at = Time().now + 4;
    escape.to = {1, 0, -3};
    Play("go Mouse");
    EXPECT_LT(glm::distance(Cat().Owner().Position(), Vec3(1, 0, -3)), 0.45f);

    mouse.SetPosition({0, 3.05f, -2});
    // The old time has passed, so without this the mouse would escape again on the next frame.
    escape.at = kInfinity;
    EXPECT_THAT([&] { Play("go Mouse"); }, ThrowsMessage<ContentError>(HasSubstr("go: there is no way there")));
}

TEST_F(RoutePlayer, FailsWithTheFileAndLineOfTheStep) {
    Spawn("{name: Ledge, position: [0, 5, -5], BoxCollider: {size: [0.6, 0.1, 0.6]}}");
    // The ledge's top is at 5.05, so the cat starts just above it. With the floor off there is no
    // ground to lead it to "3 5 3".
    Cat().Owner().Parent()->SetPosition({0, 5.06f, -5});
    FindObject("Floor")->SetActive(false);
    const std::pair<const char*, const char*> faults[] = {
        {"\n# Nothing yet.\nswim", "test.route:3: there is no step 'swim'"},
        {"go 1 2", "test.route:1: usage: go"},
        {"wait until dawn", "test.route:1: there is no condition 'dawn'"},
        {"wait\npunch Vase*", "test.route:2: punch: nothing active matches 'Vase*'"},
        {"go 3 5 3", "test.route:1: go: there is no way there"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Play(fault.first); }, ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
}

}
}
