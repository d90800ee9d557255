/*
 * Checks the shape of a Spline and how a SplineFollower rides along it. Points on a spline are
 * asked for by the distance travelled, and a follower advances that distance by its speed as the
 * world plays. Its end setting decides what happens past the last point.
 */
#include "engine/navigation/spline_follower.h"

#include "engine/navigation/register.h"
#include "engine/navigation/spline.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

class SplineTest : public TestWorld {
protected:
    SplineTest() {
        RegisterPhysics(world);
        RegisterNavigation(world);
    }

    static Spline& Path(std::string_view fields, Vec3 at = Vec3(0)) {
        return *Spawn(fmt::format("{{name: Path, Spline: {{{}}}}}", fields), {.position = at}).Get<Spline>();
    }
};

TEST_F(SplineTest, ItPassesThroughItsPointsWhereverItsObjectIs) {
    Spline& line = Path("points: [[0, 0, 0], [0, 0, 2]]", {1, 0, 0});
    // The points are relative to the object, which stands at x 1, so all results are shifted by 1.
    EXPECT_NEAR(line.Length(), 2, 1e-4f);
    EXPECT_NEAR(glm::distance(line.PointAt(1), Vec3(1, 0, 1)), 0, 1e-3f);
    // Past the end of an open spline the answer is its last point.
    EXPECT_NEAR(glm::distance(line.PointAt(5), Vec3(1, 0, 2)), 0, 1e-3f);
    EXPECT_NEAR(line.DirectionAt(2).z, 1, 1e-3f);

    // Round a square it curves outside the straight sides, through each corner, and back to the start.
    Spline& ring = Path("points: [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]], closed: true");
    // The straight sides add up to 4, and a circle through the four corners would measure about
    // 4.44.
    EXPECT_GT(ring.Length(), 4);
    EXPECT_LT(ring.Length(), 4.6f);
    EXPECT_NEAR(glm::distance(ring.PointAt(ring.Length()), Vec3(0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(ring.PointAt(-0.001f), Vec3(0)), 0, 0.01f);
}

TEST_F(SplineTest, AFollowerKeepsItsSpeedAndTurnsBackOrGoesRoundAtTheEnd) {
    Spline& path = Path("points: [[0, 0, 0], [0, 0, 2]]");
    Object& rider = Spawn("{SplineFollower: {speed: 1, end: pingPong}}");
    rider.Get<SplineFollower>()->spline = &path;
    Play(1.5f);
    EXPECT_NEAR(rider.Position().z, 1.5f, 0.03f);
    EXPECT_GT(rider.Forward().z, 0.99f);
    // After 2.5 s on a path of 2, the rider is 0.5 back from the end, at 1.5 again but facing the
    // other way.
    Play(1);
    EXPECT_NEAR(rider.Position().z, 1.5f, 0.05f);
    EXPECT_LT(rider.Forward().z, -0.99f);

    rider.Get<SplineFollower>()->end = SplineFollower::End::Loop;
    rider.Get<SplineFollower>()->SetTravelled(1.9f);
    // 1.9 + 0.2 passes the end by 0.1, which leaves it near the start; turning back would leave it
    // near 1.9.
    Play(0.2f);
    EXPECT_LT(rider.Position().z, 0.5f);

    // Disabled, it stays where it is.
    rider.Get<SplineFollower>()->SetEnabled(false);
    const Vec3 stopped = rider.Position();
    Play(1);
    EXPECT_EQ(rider.Position(), stopped);
}

}
}
