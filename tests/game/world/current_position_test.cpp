#include "engine/navigation/mind.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "support/test_level.h"

namespace game {
namespace {

/// A creature at home at the origin of its kennel, which rests until its mind is changed, and the edge of its ground
/// two metres away.
class CurrentPositionTest : public TestLevel {
protected:
    CurrentPositionTest() {
        EnterBareLevel();
        Object& kennel = Spawn(R"({position: [2, 0, 0], children: [{name: Dog, tag: male,
            Mind: {states: [{name: Idle}, {name: Seek}, {name: Play}]}, NavMeshAgent: {}, CurrentPosition: {},
            Body: {kinematic: true}, SphereCollider: {radius: 0.2}},
            {name: Edge, position: [2, 0, 0], BoxCollider: {size: 1, trigger: true}, CurrentPTrigger: {Currpos: Dog}}]})");
        dog = kennel.Find("Dog");
        driver->Play(0.3f);
    }

    bool AtHome() const { return dog->LocalPosition() == Vec3(0); }
    bool Walks() const { return dog->Get<NavMeshAgent>()->IsEnabled(); }
    void Stray() const { dog->SetLocalPosition({1, 0, 0}); }
    void Think(std::string_view state) const { dog->Get<Mind>()->ChangeState(std::string(state)); }

    Ref<Object> dog;
};

TEST_F(CurrentPositionTest, ARestingCreatureStaysHomeAndOnlyOneOutAndAboutWalks) {
    Stray();
    driver->Play(0.3f);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(Walks());

    Think("Play");
    Stray();
    driver->Play(20);
    EXPECT_TRUE(Walks());
    EXPECT_FALSE(AtHome()) << "only a seeking creature is fetched back";
}

TEST_F(CurrentPositionTest, ALongSearchIsCalledOffOnceEveryFifteenSecondsNotOnEveryCheck) {
    Think("Seek");
    Stray();
    driver->Play(14.5f);
    EXPECT_FALSE(AtHome());
    driver->Play(1);
    EXPECT_TRUE(AtHome());

    // Checks made during the first search would each have fetched it back again by now.
    Stray();
    driver->Play(5);
    EXPECT_FALSE(AtHome());
    EXPECT_TRUE(Walks());
    driver->Play(10);
    EXPECT_TRUE(AtHome());
}

TEST_F(CurrentPositionTest, TheEdgeOfItsGroundSendsASeekingCreatureHome) {
    Think("Seek");
    dog->SetPosition({4, 0, 0});
    driver->Step(3);
    EXPECT_TRUE(AtHome());
}

}
}
