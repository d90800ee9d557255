/*
 * Builds a navigation mesh over a small floor, asks it for paths and points, and then lets agents
 * and a wanderer walk on it. The fixture's colliders are what the surface builds from, so a test
 * that changes them calls Build again before it relies on the result. Agents move only as Step and
 * Play advance the world, at 60 frames a second. Lengths and positions are checked against the
 * fixture's measurements.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// A 4 m square of floor with a wall across its middle that leaves a way round at each end, and a crate on a body,
/// which the mesh must not count.
class NavigationTest : public TestWorld {
protected:
    NavigationTest() {
        RegisterPhysics(world);
        RegisterNavigation(world);
        // The floor's top is at y 0 and reaches 2 m from the middle each way. The wall ends at x
        // -1.5 and 1.5, which leaves half a metre at each end.
        floor = &Spawn("{name: Floor, BoxCollider: {center: [0, -0.05, 0], size: [4, 0.1, 4]}}");
        wall = &Spawn("{name: Wall, BoxCollider: {center: [0, 0.25, 0], size: [3, 0.5, 0.2]}}");
        Spawn("{name: Crate, position: [1.5, 0, 1.5], Body: {mass: 1}, BoxCollider: {center: [0, 0.2, 0], size: 0.4}}");
        surface = Spawn("{name: Floors, NavMeshSurface: {agentRadius: 0.05, agentHeight: 0.1}}").Get<NavMeshSurface>();
    }

    const NavMesh& Mesh() {
        EXPECT_TRUE(surface->IsReady());
        return *surface->Mesh();
    }

    NavMeshAgent& Agent(Vec3 at) {
        return *Spawn("{name: Mouse, NavMeshAgent: {speed: 1, radius: 0.05}}", {.position = at}).Get<NavMeshAgent>();
    }

    // Height is left out, so a point on top of the wall counts as in it too.
    static bool InWall(Vec3 point) { return std::abs(point.x) < 1.5f && std::abs(point.z) < 0.1f; }

    Object* floor;
    Object* wall;
    NavMeshSurface* surface;
};

// Sums the legs between corners; a path with no corner or one has length 0.
float LengthOf(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST_F(NavigationTest, AWayLeadsRoundTheWallAndPointsSnapToTheFloor) {
    const NavMesh& mesh = Mesh();
    EXPECT_FALSE(mesh.IsStraightWalk({0, 0, -1}, {0, 0, 1}));
    EXPECT_TRUE(mesh.IsStraightWalk({-1, 0, -1}, {1, 0, -1}));

    const auto path = mesh.FindPath({0, 0, -1}, {0, 0, 1});
    // Both ends and at least one corner between them, since the straight line is blocked.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(glm::distance(path.front(), Vec3(0, 0, -1)), 0, 0.02f);
    EXPECT_NEAR(glm::distance(path.back(), Vec3(0, 0, 1)), 0, 0.02f);
    // Round one end of the wall, keeping the agent's radius from it: about 2 x hypot(1.55, 1).
    EXPECT_NEAR(LengthOf(path), 3.7f, 0.15f);
    for (const Vec3& corner : path) EXPECT_FALSE(InWall(corner)) << corner.x << " " << corner.z;

    // A point 0.3 m up drops to the floor, but z 8 is 6 m past its edge and finds nothing.
    EXPECT_NEAR(mesh.Nearest({0.5f, 0.3f, 1})->y, 0, 0.02f);
    EXPECT_FALSE(mesh.Nearest({0, 0.3f, 8}).has_value());
    // The top of the wall is walkable too, but no way leads up to it.
    EXPECT_TRUE(mesh.FindPath({0, 0, -1}, {0, 0.5f, 0}).empty());
    // With the last argument true, a path that ends short of the goal is returned instead of none.
    EXPECT_FALSE(mesh.FindPath({0, 0, -1}, {0, 0.5f, 0}, true).empty());
}

TEST_F(NavigationTest, LooseThingsAreNotSceneryAndWaterIsWalkedRound) {
    // A pond's surface over the floor south of the wall, from x -1 to 1.
    Spawn("{name: Pond, tag: Water, BoxCollider: {center: [0, 0.2, -1], size: [2, 0.02, 0.6]}}");
    surface->Build();
    // This line runs straight through the crate, which has a body and so leaves no hole.
    EXPECT_TRUE(Mesh().IsStraightWalk({1.2f, 0, 1.5f}, {1.8f, 0, 1.5f}));
    // The search box reaches 0.3 down from y 0.2, which would find the floor under the pond:
    // neither the surface nor the bed may be walkable.
    EXPECT_FALSE(Mesh().Nearest({0, 0.2f, -1}, Vec3(0.1f, 0.3f, 0.1f)).has_value());
    const auto round = Mesh().FindPath({0, 0, -1.6f}, {0, 0, -0.4f});
    // Straight across it is 1.2 m, and round the pond's corners about 2.7 m.
    EXPECT_GT(LengthOf(round), 1.8f);
    for (const Vec3& corner : round) EXPECT_FALSE(std::abs(corner.x) < 1 && std::abs(corner.z + 1) < 0.3f);
}

TEST_F(NavigationTest, RandomPointsAroundSomewhereCanBeWalkedToFromIt) {
    Random random(3);
    for (int draw = 0; draw < 40; ++draw) {
        const auto point = Mesh().RandomPointAround({1, 0, -1}, 0.6f, random);
        ASSERT_TRUE(point.has_value());
        EXPECT_NEAR(point->y, 0, 0.02f);
        // The extra centimetre allows for rounding on the mesh.
        EXPECT_LE(glm::distance(*point, Vec3(1, 0, -1)), 0.61f);
        EXPECT_FALSE(Mesh().FindPath({1, 0, -1}, *point).empty());
        const auto anywhere = Mesh().RandomPoint(random);
        ASSERT_TRUE(anywhere.has_value());
        // Anywhere includes the top of the wall, but never its inside.
        EXPECT_NEAR(anywhere->y, InWall(*anywhere) ? 0.5f : 0, 0.02f);
    }
}

TEST_F(NavigationTest, AnAgentWalksRoundTheWallAndStopsAtItsDestination) {
    NavMeshAgent& agent = Agent({0, 0, -1});
    Step();
    // The goal is 0.2 m above the floor and is still accepted.
    EXPECT_TRUE(agent.SetDestination({0, 0.2f, 1}));
    // The way is about 3.7 m long at 1 m/s, so six seconds leave time to slow down and stop.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        // Checked in each frame, since a cut through the wall would not show in the final
        // position.
        ASSERT_FALSE(InWall(agent.Owner().Position()));
    }
    // Arriving does not end the path; it stays until ResetPath.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    EXPECT_LT(glm::distance(agent.Owner().Position(), Vec3(0, 0, 1)), 0.07f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    // It faces the way that it last went, which was towards +Z round the wall's end.
    EXPECT_GT(agent.Owner().Forward().z, 0);

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, AnAgentSentWhereNoWayLeadsStopsAsNearAsItGetsAndCountsAsThere) {
    NavMeshAgent& agent = Agent({0, 0, -1});
    Step();
    // The top of the wall is on the mesh, but cut off from the floor.
    agent.SetDestination({0.5f, 0.5f, 0});
    Play(4);
    const Vec3 stop = agent.Owner().Position();
    EXPECT_NEAR(stop.y, 0, 0.02f);
    // Height is ignored here. The floor begins to be walkable about 0.15 m from the wall's middle
    // line, half its thickness plus the agent's radius.
    EXPECT_LT(glm::distance(Vec3(stop.x, 0, stop.z), Vec3(0.5f, 0, 0)), 0.45f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    EXPECT_TRUE(agent.HasPath());
    // The distance left is counted to where the agent can get, not to the top of the wall, half a
    // metre up.
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
}

TEST_F(NavigationTest, AWandererKeepsNearHomeAndStopsBetweenLegs) {
    Object& mouse = Spawn("{NavMeshAgent: {speed: 1}, Wander: {radius: 0.8, stride: 0.5, pause: [0.5, 1]}}",
                          {.position = Vec3(1, 0, 1)});
    float furthest = 0;
    int stillFrames = 0, movingFrames = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        furthest = std::max(furthest, glm::distance(mouse.Position(), Vec3(1, 0, 1)));
        // The condition picks which of the two counters goes up.
        ++(glm::length(mouse.Get<NavMeshAgent>()->Velocity()) < 0.01f ? stillFrames : movingFrames);
    }
    // The radius of 0.8 with a little room; the lower bound below rules out a wanderer that hardly
    // leaves home.
    EXPECT_LT(furthest, 0.85f);
    EXPECT_GT(furthest, 0.3f);
    EXPECT_GT(stillFrames, 5 * 60);
    EXPECT_GT(movingFrames, 3 * 60);
}

TEST_F(NavigationTest, AgentsSteerRoundEachOtherAndOneThatIsPutElsewhereGoesOnFromThere) {
    NavMeshAgent& one = Agent({-1, 0, -1});
    // The 2 cm offset keeps the two from meeting exactly head on.
    NavMeshAgent& other = Agent({1, 0, -1.02f});
    Step();
    one.SetDestination({1, 0, -1});
    other.SetDestination({-1, 0, -1});
    float nearest = kInfinity;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        nearest = std::min(nearest, glm::distance(one.Owner().Position(), other.Owner().Position()));
    }
    // Two radii of 0.05 touch at 0.1, so they may overlap by at most 2 cm in passing.
    EXPECT_GT(nearest, 0.08f);
    EXPECT_LT(glm::distance(one.Owner().Position(), Vec3(1, 0, -1)), 0.1f);

    one.Owner().SetPosition({-1.5f, 0, 1.5f});
    one.SetDestination({1.5f, 0, 1});
    Step();
    // One frame at 1 m/s covers under 2 cm, so the agent must have started from its new place and
    // not been drawn back to the old one.
    EXPECT_NEAR(one.Owner().Position().z, 1.5f, 0.05f);
    Play(5);
    EXPECT_LT(glm::distance(one.Owner().Position(), Vec3(1.5f, 0, 1)), 0.1f);
}

TEST_F(NavigationTest, WithNothingWalkableThereIsNoMeshAndAgentsStandStill) {
    // The crate is still there, but a thing on a body gives the mesh no ground.
    floor->SetActive(false);
    wall->SetActive(false);
    NavMeshAgent& agent = Agent({0, 0, -1});
    // The answer is false, but the goal is kept: the agent sets off for it later without being
    // told again.
    EXPECT_FALSE(agent.SetDestination({0, 0, 1}));
    Play(1);
    EXPECT_FALSE(surface->IsReady());
    // One report for the whole second, not one a frame.
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Nothing here is walkable.")));
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_EQ(agent.Owner().Position(), Vec3(0, 0, -1));

    // Once there is a floor and the mesh is built again, it sets off.
    floor->SetActive(true);
    surface->Build();
    Play(1);
    EXPECT_TRUE(agent.IsOnMesh());
    // The agent has a second at up to 1 m/s from z -1, with no wall in its way now.
    EXPECT_GT(agent.Owner().Position().z, -0.5f);
}

}
}
