/*
 * Puts the hostile and the idle creatures through their rules: how many blows they take, how they
 * follow, walk and react, and how the boss rat guards its ground. Most tests move the cat or call
 * a creature directly, let time pass, and compare life, position or state. A witness component on
 * the same object records the messages that a creature sends, so that a test can tell one death
 * from two. The boss tests share a fixture that remembers where the boss started, and their
 * distances are taken from there.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mind.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/spline_follower.h"
#include "game/cat/movement/cat_movement.h"
#include "game/world/creatures/boss_rat.h"
#include "game/world/creatures/enemy_life.h"
#include "game/world/creatures/follow.h"
#include "game/world/creatures/nav_mesh_controller.h"
#include "game/world/creatures/reactions.h"
#include "game/world/creatures/spider.h"
#include "support/test_level.h"

namespace game {
namespace {

/// Writes down what a creature's object is told.
struct Witness : Component, IKillable, IAttackable, INavigationable {
    // Counting deaths, not just flagging them, is what lets a test catch a second report of the
    // same death.
    void OnDead(bool) override { ++deaths; }
    // Warnings are stored negated and blows as they are, so one list keeps both the order and the
    // kind: a warning of 1 followed by a blow of 2 reads -1, 2. A direction of 0 would look the
    // same either way.
    void OnPreAttack(int direction) override { blows.push_back(-direction); }
    void OnAttack(int direction) override { blows.push_back(direction); }
    void OnNavMeshAgentEnabled(bool flag) override { navigating.push_back(flag); }

    int deaths = 0;
    std::vector<int> blows;
    std::vector<bool> navigating;
};

class EnemiesTest : public TestLevel {
protected:
    EnemiesTest() { EnterBareLevel(); }
};

TEST_F(EnemiesTest, AnEnemyDiesAfterSeventeenToThirtyFourHitsAndHitsCloseTogetherCountOnce) {
    Object& rat = Spawn("{EnemyLife: {}}");
    Witness& witness = rat.Add<Witness>();
    EnemyLife& life = *rat.Get<EnemyLife>();
    driver->Step();
    life.TakeDamage(1, 0);
    EXPECT_GE(life.life, 94);
    EXPECT_LE(life.life, 97);
    const int afterOne = life.life;
    // No time passes between the two blows, so the second falls within the spell in which the
    // enemy cannot be hurt again.
    life.TakeDamage(1, 0);
    EXPECT_EQ(life.life, afterOne);

    int hits = 1;
    // One hit takes 3 to 6 of the 100 points, so death comes at the earliest on hit 17 (16 x 6 =
    // 96 is not enough) and at the latest on hit 34 (33 x 3 = 99). The limit of 40 ends the loop
    // if the enemy will not die.
    while (!life.IsDead() && hits < 40) {
        // The pause must outlast the spell after a hit, or the next blow would be counted here
        // without costing any life.
        driver->Play(0.35f);
        life.TakeDamage(1, 0);
        ++hits;
    }
    EXPECT_GE(hits, 17);
    EXPECT_LE(hits, 34);
    EXPECT_EQ(witness.deaths, 1);
    driver->Play(0.35f);
    // Death is reported straight to an enemy that is already dead, and the witness must not hear
    // of it again.
    life.OnDead(false);
    EXPECT_EQ(witness.deaths, 1);
}

TEST_F(EnemiesTest, ASpiderDiesOnTheThirdToFifthPounceOnceAndStopsCrawling) {
    Object& web = Spawn("{name: Web, Spline: {points: [[0, 0, 0], [0, 0, 3]]}}");
    Object& spider = Spawn("{name: Spider, SplineFollower: {}, PavoukLife: {}}");
    spider.Get<SplineFollower>()->spline = web.Get<Spline>();
    PavoukLife& life = *spider.Get<PavoukLife>();
    life.FS = spider.Get<SplineFollower>();
    driver->Step();
    EXPECT_EQ(life.FS->speed, 1.5f);

    int pounces = 0;
    // The spider's name serves as the sign of life, since dying renames it. The limit of 10 keeps
    // the loop finite.
    while (spider.Name() == "Spider" && pounces < 10) {
        life.Damage();
        ++pounces;
    }
    EXPECT_GE(pounces, 3);
    EXPECT_LE(pounces, 5);
    // One more pounce on the dead spider: a second kill would add a second error to the list
    // below.
    life.Damage();
    // The bare level's quest manager hears the kill once, and has no quest to count it for.
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Score is not assigned")));
    EXPECT_EQ(spider.Name(), "deadSpider");
    EXPECT_FALSE(life.FS->IsEnabled());
    EXPECT_FALSE(web.IsActive());
}

TEST_F(EnemiesTest, AFollowerClosesInOnTheCatFromWithinRangeAndStopsShortOfIt) {
    const Vec3 cat = Cat().Owner().Position();
    Object& far = Spawn("{Follow: {}}", {.position = cat + Vec3(40, 0, 0)});
    Object& near = Spawn("{Follow: {}}", {.position = cat + Vec3(10, 0, 0)});
    for (Object* follower : {&far, &near}) follower->Get<Follow>()->Execute();
    driver->Play(1);
    EXPECT_EQ(far.Position(), cat + Vec3(40, 0, 0));
    // Both figures are ground covered in one second, from a start 10 m away. If 6 m were left
    // after the first second and 4 m after the next, they would be 4 and 2, a follower that slows
    // as it nears.
    const float first = 10 - glm::distance(near.Position(), cat);
    driver->Play(1);
    const float second = 10 - first - glm::distance(near.Position(), cat);
    EXPECT_GT(first, 2);
    EXPECT_LT(second, first);
    driver->Play(4);
    EXPECT_LE(glm::distance(near.Position(), cat), 0.2f);
    EXPECT_GT(glm::distance(near.Position(), cat), 0.1f);
    // The follower stands on the positive x side of the cat, so facing the cat means looking along
    // negative x.
    EXPECT_LT(near.Forward().x, -0.9f);
}

TEST_F(EnemiesTest, AWalkerSentToItsLastPlaceStopsThereForGood) {
    Spawn("{name: Floors, NavMeshSurface: {cellSize: 0.05}}");
    Object& horse = Spawn("{NavMeshAgent: {speed: 2}, NavMeshController: {}}", {.position = Vec3(3, 0, 0)});
    Witness& witness = horse.Add<Witness>();
    driver->Step();
    horse.Get<NavMeshController>()->SetFinalDestination({3, 0, 3}, 9);
    driver->Play(3);
    EXPECT_LT(glm::distance(horse.Position(), Vec3(3, 0, 3)), 0.1f);
    EXPECT_FALSE(horse.Get<NavMeshAgent>()->IsEnabled());
    // The list must hold a single false: the agent's switching off is announced once, and it is
    // not switched on again.
    EXPECT_EQ(witness.navigating, std::vector{false});
}

TEST_F(EnemiesTest, ACrowdCheersOrDucksWhenIdleAndBlowsAndSinglePlayerRulesArePassedOn) {
    Object& fan = Spawn("{Mind: {states: [{name: Idle}, {name: Cheer}, {name: Duck}]}, SwichStateAi: {fsm: .}}");
    driver->Step();
    fan.Get<SwichStateAi>()->a1();
    const std::string reaction = fan.Get<Mind>()->Current();
    EXPECT_TRUE(reaction == "Cheer" || reaction == "Duck") << reaction;
    // The creature is no longer idle, so a second call must leave the reaction it has already
    // picked.
    fan.Get<SwichStateAi>()->a1();
    EXPECT_EQ(fan.Get<Mind>()->Current(), reaction);

    Object& rat = Spawn("{name: Rat}");
    Witness& witness = rat.Add<Witness>();
    Object& model = Spawn("{PassAnimationEvent: {}}");
    model.Get<PassAnimationEvent>()->reciever = &rat;
    const Ref<Object> onlineOnly(&Spawn("{NotRat: {}}"));
    driver->Step();
    model.Send("OnPreAttack", Value(1));
    model.Send("OnAttack", Value(2));
    EXPECT_EQ(witness.blows, (std::vector{-1, 2}));
    EXPECT_FALSE(onlineOnly->IsActive());
}

/// A boss 3 m in front of the cat, with a volume that the cat starts inside of.
class BossRatTest : public EnemiesTest {
protected:
    BossRatTest() {
        boss = &Spawn(R"({name: Boss, AudioSource: {}, EnemyLife: {}, Animator: {},
            BossRat: {animator: ., xMin: -2, xMax: 2, yMin: 0.2, yMax: 0.5},
            SphereCollider: {radius: 4, trigger: true}, Body: {kinematic: true}})",
                      {.position = CatAt() + Vec3(0, 0, 3)});
        rat = boss->Get<BossRat>();
        home = boss->Position();
        driver->Play(0.1f);
    }

    static Vec3 CatAt() { return Cat().Owner().Position(); }
    static void PutCat(Vec3 at) { Cat().Owner().Parent()->SetPosition(at); }

    Object* boss = nullptr;
    BossRat* rat = nullptr;
    Vec3 home{0};
};

TEST_F(BossRatTest, ItWakesForTheCatKeepsLevelWithItInsideItsRectangleAndGoesHomeWhenItLeaves) {
    EXPECT_EQ(rat->State(), BossRat::BossState::Attack);
    // The cat far off to the east, and lower than the boss may go: it waits at the rectangle's nearest corner.
    PutCat(home + Vec3(3.5f, 0, -1));
    driver->Play(2);
    EXPECT_NEAR(boss->Position().x, 2, 1e-4f);
    EXPECT_NEAR(boss->Position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(boss->Position().z, home.z, 1e-4f);

    PutCat(home + Vec3(0, 0, -8));
    driver->Play(0.5f);
    EXPECT_EQ(rat->State(), BossRat::BossState::Idle);
    // The state changes before the body arrives: half a second after the cat has left, the boss is
    // idle but still on its way, and it is home 0.6 s later.
    EXPECT_NE(boss->Position(), home);
    driver->Play(0.6f);
    EXPECT_EQ(boss->Position(), home);
}

TEST_F(BossRatTest, ACatThatComesBackAtOnceIsNotLeftForTheWalkHome) {
    PutCat(home + Vec3(0, 0, -8));
    // Shorter than the walk home, which takes over half a second, so the cat returns while the
    // boss is still under way.
    driver->Play(0.3f);
    PutCat(home + Vec3(1.5f, 0, -2));
    driver->Play(2);
    EXPECT_EQ(rat->State(), BossRat::BossState::Attack);
    EXPECT_NEAR(boss->Position().x, home.x + 1.5f, 0.05f);
}

TEST_F(BossRatTest, OnlyPunchesFromCloseByHurtItAndEachHitIsHeardEvenWhenLifeIsLocked) {
    rat->takingHitClips = {Asset<Sound>("sounds/creatures/rat/1")};
    EnemyLife& life = *boss->Get<EnemyLife>();
    // The two distances bracket the reach of a punch: from 1.3 m it costs no life, from 1.1 m it
    // does.
    PutCat(home - Vec3(0, 0, 1.3f));
    driver->Step();
    boss->Send("OnPunchApplied", Value(1));
    EXPECT_EQ(life.life, 100);

    PutCat(home - Vec3(0, 0, 1.1f));
    driver->Step();
    boss->Send("OnPunchApplied", Value(1));
    // Thrown at once after the other, this punch takes no life, so the loss stays that of a single
    // hit, 3 to 6 points. It is still heard, which makes two voices in the count below.
    boss->Send("OnPunchApplied", Value(0));
    EXPECT_GE(life.life, 94);
    EXPECT_LE(life.life, 97);
    EXPECT_EQ(std::ranges::count_if(
                  Use<Audio>().Voices(),
                  [](const auto& voice) { return voice->sound.Name().starts_with("sounds/creatures/rat"); }),
              2);
}

TEST_F(BossRatTest, AStrikeLungesAndKnocksBackOnlyACatWithinReach) {
    PutCat(home - Vec3(0, 0, 1.6f));
    driver->Step();
    const Vec3 catBefore = CatAt();
    rat->OnAttack(0);
    driver->Play(0.25f);
    // The lunge is caught on its way out at 0.25 s and is over by 0.55 s, with the boss back where
    // it began.
    EXPECT_LT(boss->Position().z, home.z - 0.4f);
    EXPECT_NEAR(CatAt().z, catBefore.z, 1e-3f);
    driver->Play(0.3f);
    EXPECT_NEAR(boss->Position().z, home.z, 1e-4f);

    PutCat(home - Vec3(0, 0, 1.2f));
    driver->Step();
    const Vec3 nearBefore = CatAt();
    rat->OnAttack(0);
    driver->Play(0.5f);
    EXPECT_LT(CatAt().z, nearBefore.z - 0.05f);
}

TEST_F(BossRatTest, WhenItsLifeRunsOutItDiesOnceAndStopsForGood) {
    EnemyLife& life = *boss->Get<EnemyLife>();
    PutCat(home - Vec3(0, 0, 1));
    driver->Step();
    // The loop has no limit of its own and relies on the punches landing: the cat stands 1 m away,
    // within reach, and the pause lets the next one count.
    while (!life.IsDead()) {
        boss->Send("OnPunchApplied", Value(0));
        driver->Play(0.35f);
    }
    EXPECT_EQ(rat->State(), BossRat::BossState::Dead);
    const Vec3 there = boss->Position();
    // The cat is set to one side, where a living boss would follow it, so standing still shows
    // that both following and striking have ended.
    PutCat(there + Vec3(1.5f, 0, -1));
    rat->OnAttack(0);
    driver->Play(1);
    EXPECT_EQ(boss->Position(), there);
}

}
}
