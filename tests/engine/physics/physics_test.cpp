/*
 * Checks bodies, contacts, triggers and queries in a world with one wide floor. A Witness added to
 * an object writes down the contacts and triggers that it is told of, and the tests compare that
 * list, with its order, as well as positions and speeds. Physics runs in fixed steps of 0.02 s
 * while the world shows 60 frames a second, so several expected numbers depend on how many steps
 * fit into the frames played.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its object is told.
struct Witness : Component {
    void OnContact(const Contact& contact) override {
        events.push_back("hit " + contact.other.Owner().Name());
        // Only the last contact is kept here, while events keeps them all.
        impact = contact.relativeVelocity;
        normal = contact.normal;
    }
    void OnContactEnd(const Contact& contact) override { events.push_back("off " + contact.other.Owner().Name()); }
    void OnTriggerEnter(Collider& other) override { events.push_back("in " + other.Owner().Name()); }
    // Counted and not written down, as it comes in every step and would swamp the events.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerLeave(Collider& other) override { events.push_back("out " + other.Owner().Name()); }

    std::vector<std::string> events;
    Vec3 impact{0};
    Vec3 normal{0};
    int stays = 0;
};

class PhysicsTest : public TestWorld {
protected:
    PhysicsTest() {
        RegisterPhysics(world);
        ground = &Spawn("{name: Floor, BoxCollider: {center: [0, -0.05, 0], size: [40, 0.1, 40]}}");
    }

    // The collider stands on the object's origin, so a crate at rest on the floor has y 0.
    static Object& Crate(Vec3 position) {
        return Spawn("{name: Crate, Body: {mass: 0.3}, BoxCollider: {center: [0, 0.05, 0], size: 0.1}}",
                     {.position = position});
    }

    Object* ground;
};

TEST_F(PhysicsTest, ADroppedBodyReportsOneImpactToBothSidesAndFallsAsleep) {
    Object& crate = Crate({0, 0.8f, 0});
    auto& own = crate.Add<Witness>();
    auto& other = ground->Add<Witness>();
    // A component that is disabled is still told of contacts.
    own.SetEnabled(false);
    // Falling 0.8 m takes about 0.4 s, so this ends just after the first impact.
    Play(0.44f);
    EXPECT_THAT(own.events, ElementsAre("hit Floor"));
    EXPECT_THAT(other.events, ElementsAre("hit Crate"));
    // Speed after the fall: the root of 2 x 9.81 x 0.8, about 3.96.
    EXPECT_NEAR(own.impact.y, 3.9f, 0.25f);
    EXPECT_GT(own.normal.y, 0.99f);
    // Each side gets the velocity from its own point of view, so the two are opposite.
    EXPECT_EQ(other.impact, -own.impact);
    Play(4);
    EXPECT_NEAR(crate.Position().y, 0, 0.003f);
    EXPECT_TRUE(crate.Get<Body>()->IsSleeping());
}

TEST_F(PhysicsTest, ABodyPutOnSomethingSleepsInSilenceUntilThatGoes) {
    Object& shelf = Spawn("{name: Shelf, position: [0, 0.95, 0], BoxCollider: {size: [1, 0.1, 1]}}");
    Object& crate = Crate({0, 1.002f, 0});
    auto& witness = crate.Add<Witness>();
    Play(1);
    // The crate starts 2 mm above the shelf's top and must not even settle by that much, hence the
    // exact comparison.
    EXPECT_EQ(crate.Position(), Vec3(0, 1.002f, 0));
    crate.Get<Body>()->SetVelocity({0.5f, 0, 0});
    Play(4);
    EXPECT_GT(crate.Position().x, 0.01f);
    // Neither being put down nor sliding along the shelf counts as a hit, since the contact was
    // there from the start.
    EXPECT_THAT(witness.events, IsEmpty());

    // Taking away the support has to wake the sleeper. The fall of 1 m takes about 0.45 s, so half
    // a second is enough to reach the floor.
    shelf.SetActive(false);
    Play(0.5f);
    EXPECT_THAT(witness.events, ElementsAre("off Shelf", "hit Floor"));
}

TEST_F(PhysicsTest, APostThatTopplesOntoTheFloorThatItStoodOnIsHeardToHitIt) {
    Object& post = Spawn("{name: Post, Body: {mass: 1}, BoxCollider: {center: [0, 0.5, 0], size: [0.1, 1, 0.1]}}");
    auto& witness = post.Add<Witness>();
    Play(1);
    // A push near the top tips the post over instead of sliding it.
    post.Get<Body>()->AddForceAt({0.6f, 0, 0}, {0, 0.95f, 0}, ForceMode::Impulse);
    Play(0.3f);
    EXPECT_THAT(witness.events, IsEmpty()) << "it is still tipping";
    Play(2);
    EXPECT_LT(post.Up().y, 0.3f) << "it has not fallen";
    ASSERT_FALSE(witness.events.empty());
    // Its foot rests on the floor from the start, so the blow has to be noticed while the two are
    // already touching.
    EXPECT_EQ(witness.events.front(), "hit Floor");
    EXPECT_GT(glm::length(witness.impact), 1);
}

TEST_F(PhysicsTest, NoSmallFastPropGoesThroughAThinFloorAndAllComeToRest) {
    // Two floors at the same height of 0.5: for x above 0, triangles with no thickness at all;
    // below 0, a box of 2 cm.
    Spawn(
        "{position: [0, 0.5, 0], MeshCollider: {points: [[0,0,-60], [60,0,-60], [60,0,60], [0,0,60]], "
        "triangles: [0,2,1, 0,3,2]}}");
    Spawn("{position: [-30, 0.49, 0], BoxCollider: {size: [60, 0.02, 120]}}");
    const std::array forms{"BoxCollider: {size: [0.12, 0.02, 0.16]}", "SphereCollider: {radius: 0.03}",
                           "CylinderCollider: {radius: 0.04, height: 0.1}",
                           "CapsuleCollider: {radius: 0.02, height: 0.2}",
                           "HullCollider: {points: [[0,0,0], [0.08,0,0], [0,0.08,0], [0,0,0.08]]}"};
    std::vector<Object*> props;
    Random random(1);
    for (int index = 0; index < 100; ++index) {
        // Ten columns from x -9 to 9, five on each floor. The form follows index % 5, so each form
        // lands on both floors.
        const Vec3 place(index % 10 * 2 - 9, 1.5f, index / 10 * 2 - 9);
        props.push_back(&Spawn(fmt::format("{{Body: {{mass: 0.2}}, {}}}", forms[index % 5]), {.position = place}));
        // At 20 m/s a prop covers 0.4 m in one step, twenty times the box's thickness, so looking
        // only at where steps end would miss the floor.
        props.back()->Get<Body>()->SetVelocity(random.Direction() * 2.0f - kUp * random.Float(0, 20));
        props.back()->Get<Body>()->AddTorque(random.Direction() * 36.0f);
    }
    Play(15);
    for (size_t index = 0; index < props.size(); ++index) {
        EXPECT_GT(props[index]->Position().y, 0.49f) << forms[index % 5] << " at x " << props[index]->Position().x;
        EXPECT_TRUE(props[index]->Get<Body>()->IsSleeping()) << forms[index % 5];
    }
}

// At 3 m/s a step moves the puck 0.06, but a frame must show 0.05. Showing the last step as it is
// would give 0.06 in most frames and 0 in one of six.
TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyBetweenSteps) {
    Object& puck = Spawn("{position: [0, 1, 0], Body: {useGravity: false, drag: 0}, SphereCollider: {radius: 0.1}}");
    puck.Get<Body>()->SetVelocity({3, 0, 0});
    Step(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = puck.Position().x;
        Step();
        EXPECT_NEAR(puck.Position().x - before, 3.0f / 60, 1e-3f);
    }
    puck.SetPosition({0, 5, 0});
    // A puck that is put elsewhere is there at once, not blended across from its old place.
    Step(3);
    EXPECT_NEAR(puck.Position().y, 5, 1e-4f);
}

TEST_F(PhysicsTest, ForcesRespectMassAndLockedAxes) {
    // For a push of 10 on a mass of 2: a force gives 10 / 2 x 0.02 = 0.1, an acceleration 10 x
    // 0.02 = 0.2, an impulse 10 / 2 = 5, and a velocity change the full 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        // Only x and z may move and only y may turn, so gravity and half of each push below must
        // have no effect.
        Object& object =
            Spawn("{position: [0, 9, 0], Body: {mass: 2, drag: 0, moveAxes: [1, 0, 1], turnAxes: [0, 1, 0]}}");
        Body& body = *object.Get<Body>();
        body.AddForce({10, 10, 0}, mode);
        body.AddTorque({1000, 1000, 0}, mode);
        // Three frames hold more than one step, yet the push acts in only one: a force kept up
        // would give more than 0.1.
        Step(3);
        EXPECT_NEAR(glm::distance(body.Velocity(), Vec3(speed, 0, 0)), 0, 1e-3f);
        EXPECT_EQ(body.AngularVelocity().x, 0);
        // The torque is far beyond what is needed, so the spin ends at its limit.
        EXPECT_NEAR(body.AngularVelocity().y, body.maxSpin, 0.3f);
    }
}

TEST_F(PhysicsTest, TriggersTellBothSidesOfBodiesMovingOrNotAndIgnoreScenery) {
    auto& zone = Spawn("{name: Zone, BoxCollider: {size: 1, trigger: true}}").Add<Witness>();
    Object& cart =
        Spawn("{name: Cart, Body: {kinematic: true}, children: [{name: Wheel, SphereCollider: {radius: 0.1}}]}");
    auto& carried = cart.Add<Witness>();
    Play(1);
    // Of the 50 steps in a second, the first tells of the entering and the other 49 of staying,
    // although nothing moves.
    EXPECT_NEAR(zone.stays, 49, 1);
    cart.SetPosition({3, 0, 0});
    Step(2);
    // The floor also overlaps the zone, but neither has a body, so it is not mentioned.
    EXPECT_THAT(zone.events, ElementsAre("in Wheel", "out Wheel"));
    // The cart has no collider of its own and hears through its child's.
    EXPECT_THAT(carried.events, ElementsAre("in Zone", "out Zone"));

    Object& wheel = cart.Child(0);
    // Keeping the local position puts the wheel back at the origin, inside the zone. Without a
    // body it is now scenery, so no event follows.
    wheel.SetParent(nullptr, Keep::Local);
    Step(2);
    EXPECT_EQ(wheel.Get<Collider>()->AttachedBody(), nullptr);
    EXPECT_EQ(zone.events.size(), 2u);
}

TEST_F(PhysicsTest, ACreatureTouchesEverythingAndShovesPropsGently) {
    // A radius of 0.11 at a height of 0.1 dips 1 cm into the floor, which gives the contact with
    // it.
    Object& walker =
        Spawn("{position: [0, 0.1, 0], Body: {kinematic: true, pushForce: 25}, SphereCollider: {radius: 0.11}}");
    auto& witness = walker.Add<Witness>();
    // Passing at 0.15 to the side is closer than the two radii, 0.19, so the walker brushes the
    // rat and leaves it behind.
    Spawn("{name: Rat, position: [0.15, 0.1, 0.3], Body: {kinematic: true}, SphereCollider: {radius: 0.08}}");
    Object& crate = Crate({0, 0, 0.8f});
    float fastest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        walker.Move(kForward / 60.0f);
        Step();
        fastest = std::max(fastest, glm::length(crate.Get<Body>()->Velocity()));
    }
    // The crate may be lost and touched again as it is shoved, so only the events that must occur
    // are asked for.
    EXPECT_THAT(witness.events, testing::IsSupersetOf({"hit Floor", "hit Rat", "off Rat", "hit Crate"}));
    EXPECT_GT(crate.Position().z, 1.1f);
    EXPECT_LT(fastest, 2);
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThrough) {
    Object& byPair = Crate({0, 0.2f, 0});
    Object& byLayer = Crate({1, 0.2f, 0});
    Object& plain = Crate({2, 0.2f, 0});
    // Ignoring a pair concerns these two colliders alone; the plain crate, in the same layer as
    // the first, still lands.
    Use<Physics>().IgnoreCollision(*byPair.Get<Collider>(), *ground->Get<Collider>());
    byLayer.SetLayer(Layer{1});
    Use<Physics>().IgnoreLayers(Layer{0}, Layer{1});
    Play(1);
    EXPECT_LT(byPair.Position().y, -1);
    EXPECT_LT(byLayer.Position().y, -1);
    EXPECT_NEAR(plain.Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, QueriesSeeNewScaledCollidersAndObeyTheirFilter) {
    Physics& physics = Use<Physics>();
    // The scale doubles the radius to 0.5, so the ball spans y 1.5 to 2.5. No step is run before
    // the queries, which must find it all the same.
    Object& ball = Spawn("{position: [0, 2, 0], scale: 2, SphereCollider: {radius: 0.25}}");
    Spawn("{position: [0, 1, 0], BoxCollider: {size: 0.2, trigger: true}}");
    const auto distances = [&](Vec3 from, const Filter& filter) {
        std::vector<float> found;
        for (const Hit& hit : physics.RaycastAll(from, -kUp, kInfinity, filter)) {
            // Whole centimetres can be compared exactly.
            found.push_back(std::round(hit.distance * 100));
        }
        return found;
    };
    EXPECT_THAT(distances({0, 3, 0}, {}), ElementsAre(50, 300));
    // Leaving out the ball and counting triggers, the ray meets the small box's top at y 1.1, 1.9
    // m down.
    EXPECT_THAT(distances({0, 3, 0}, {.triggers = true, .ignore = &ball}), ElementsAre(190, 300));
    // A ray that starts inside the ball does not report it, only the floor.
    EXPECT_THAT(distances({0, 2, 0}, {}), ElementsAre(200));
    EXPECT_THAT(distances({0, 3, 0}, {.layers = LayerMask::None()}), IsEmpty());
    // The centres are 3 apart, and the surfaces meet 0.5 + 0.1 sooner.
    EXPECT_NEAR(physics.SphereCast({-3, 2, 0}, 0.1f, kRight, 5)->distance, 2.4f, 0.002f);
    // Ball and sphere touch at a height of 2.6, so these two lines test 1 cm to either side.
    EXPECT_THAT(physics.OverlapSphere({0, 2.59f, 0}, 0.1f), ElementsAre(ball.Get<Collider>()));
    EXPECT_THAT(physics.OverlapSphere({0, 2.61f, 0}, 0.1f), IsEmpty());
    // With its round ends the capsule spans y -0.05 to 1.55 and reaches both floor and ball; the
    // trigger that it passes through is not counted.
    EXPECT_EQ(physics.OverlapCapsule({0, 0.05f, 0}, {0, 1.45f, 0}, 0.1f).size(), 2u);
    // The box lies wholly inside the ball and still overlaps it.
    EXPECT_EQ(physics.OverlapBox({0, 2, 0}, Vec3(0.1f), kNoRotation).size(), 1u);
}

}
}
