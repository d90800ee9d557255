/*
 * Checks when a deed adds to a quest's score and when it must not. Seeds are set off either by
 * moving the cat into a trigger at the origin or by handing `OnContact` a made-up contact of an
 * exact speed. Nearly all of them report `DestroyVase`, so after `Begin` the tests watch
 * `Count(2)`, whose goal of 50 keeps the level from ending. A `Witness` on the seed's own object
 * records what the seed asks of its neighbours.
 */
#include "engine/physics/collider.h"
#include "game/cat/movement/cat_movement.h"
#include "game/quests/quest_event_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/seeds/quest_seed_base.h"
#include "game/world/interfaces.h"
#include "game/world/rides/vehicle.h"
#include "support/test_level.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what seeds ask of it.
struct Witness : Component, IExecutable, IOpenable, IBoardable, IKillable {
    void Execute() override { heard += "execute "; }
    void CancelExecution() override { heard += "cancel "; }
    void Open(std::string_view) override { heard += "open "; }
    void Close() override {}
    void Board(Object& rider) override { heard += rider.Tag() + " "; }
    void OnDead(bool destroy) override { heard += destroy ? "gone " : "dead "; }

    // Calls are appended in order, each with a space after it, so one comparison checks which
    // came, how often and in what order.
    std::string heard;
};

class QuestsTest : public TestLevel {
protected:
    /// A level that wants one `KnockBall` (id 1) and, so that it goes on, many a `DestroyVase` (id 2).
    void Begin(
        std::string_view list = "{id: 1, InitMethod: KnockBall, goal: 1}, {id: 2, InitMethod: DestroyVase, goal: 50}") {
        EnterBareLevel();
        Spawn(fmt::format("{{QuestsMaker: {{}}, Inventory: {{}}, ActivityQuest: [{}]}}", list));
        driver->Play(1.1f);
    }

    /// An armed seed in a trigger at the origin, with a witness beside it.
    QuestSeedBase& Seed(std::string_view components) {
        Object& object = Spawn(fmt::format("{{BoxCollider: {{size: 1, trigger: true}}, {}}}", components));
        // Each call points `witness` at the newest object. A test that needs an earlier one must
        // copy the reference first, and earlier seeds stay in the level at the same spot.
        witness = object.Add<Witness>();
        driver->Play(1.1f);
        return *object.Get<QuestSeedBase>();
    }

    void PutCat(Vec3 position, float seconds = 0.2f) {
        // The cat is moved by its parent. Time has to pass afterwards for the trigger to notice
        // the move.
        Cat().Owner().Parent()->SetPosition(position);
        driver->Play(seconds);
    }
    void Enter(float seconds = 0.2f) { PutCat({0, 0.01f, 0}, seconds); }
    void Leave(float seconds = 0.2f) { PutCat({0, 0.01f, -5}, seconds); }

    static const std::vector<Quest>& Quests() { return GameController::Instance()->GetQuestManager()->GetQuests(); }
    // Ids count from 1 and the list from 0, so this holds only while quests are listed in order of
    // id without gaps; `at` throws for an id beyond the list.
    static int Count(int id) { return Quests().at(id - 1).score; }
    static bool Shown(std::string_view name) { return FindObject(name) != nullptr; }

    Ref<Witness> witness;
};

TEST_F(QuestsTest, DeedsCountEvenWhilePausedAndTheLastQuestEndsTheLevel) {
    Begin(
        "{id: 1, InitMethod: KnockBall, goal: 1}, {id: 2, InitMethod: DestroyVase, goal: 2},"
        "{id: 2, InitMethod: MessFood, goal: 1}");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("quest 2 already exists")));
    // The second `KnockBall` must not lift the score past its goal of 1, and `MessFood` belongs to
    // the entry refused for its repeated id.
    for (const char* deed : {"KnockBall", "KnockBall", "MessFood"}) QuestEventManager::TriggerEvent(deed);
    EXPECT_EQ(Count(1), 1);
    EXPECT_TRUE(Shown("QuestCanvas/Banner"));

    driver->Play(1.6f);
    Cat().SetPauseState(true);
    EXPECT_FALSE(Shown("QuestList"));
    // Brings quest 2 to 1 of 2 during the pause, so the level must still be running afterwards.
    QuestEventManager::TriggerEvent("DestroyVase");
    driver->Play(0.5f);
    Cat().SetPauseState(false);
    EXPECT_TRUE(Shown("QuestList"));
    EXPECT_FALSE(Shown("QuestCanvas/Banner"));
    EXPECT_FALSE(Cat().konec);

    // The second of two completes the last open quest. No time is played before the checks, so the
    // end has to come within the call itself.
    QuestEventManager::TriggerEvent("DestroyVase");
    EXPECT_TRUE(Cat().konec);
    EXPECT_FALSE(Shown("QuestList"));
}

TEST_F(QuestsTest, AContactSeedFiresOnceAndOnlyAboveItsSpeed) {
    Begin();
    // Each kind of seed with the speed its contact must exceed. The tries lie one percent to
    // either side: for `Vase`, 2.97 must fail and 3.03 must count.
    const std::pair<const char*, float> kinds[] = {{"Vase", 3},    {"MessFood", 3},     {"DestroyMonitor", 1},
                                                   {"Drop", 0.1f}, {"WallImage", 0.1f}, {"DropKinematic", 0.01f}};
    for (const auto& [kind, limit] : kinds) {
        QuestSeedBase& seed = Seed(fmt::format("QuestSeed{}: {{callback: DestroyVase}}", kind));
        const auto hit = [&](float speed, std::string_view other) {
            const int before = Count(2);
            seed.OnContact({*seed.Get<Collider>(), *FindObject(other)->Get<Collider>(), {}, kUp, kUp * speed});
            return Count(2) - before;
        };
        // The first try fails for its speed, the second for whom it met, though 9 is far above
        // every limit. Neither may use up the seed, or the next line would fail.
        EXPECT_EQ(hit(limit * 0.99f, "Floor") + hit(9, "#Player"), 0) << kind;
        EXPECT_EQ(hit(limit * 1.01f, "Floor"), 1) << kind;
        EXPECT_EQ(hit(9, "Floor"), 0) << kind;
    }
}

TEST_F(QuestsTest, TouchTaggedHitKnockAndDeathSeedsFireOnceEach) {
    Begin();
    const auto hit = [](QuestSeedBase& seed, std::string_view other, float speed) {
        seed.OnContact({*seed.Get<Collider>(), *FindObject(other)->Get<Collider>(), {}, kUp, kUp * speed});
    };
    Spawn("{name: Ball, tag: chicken, position: [3, 0, 0], BoxCollider: {size: .2}}");

    Seed("QuestSeed: {callback: DestroyVase}");
    // A short stay, to show that this seed has no delay like the tagged one below.
    Enter(0.05f);
    EXPECT_EQ(Count(2), 1) << "the cat's touch counts at once";
    Leave();
    Enter();
    EXPECT_EQ(Count(2), 1) << "and only once";
    Leave();

    QuestSeedBase& any = Seed("QuestSeedCollision: {callback: DestroyVase, tagToCheck: ''}");
    hit(any, "Floor", 0);
    EXPECT_EQ(Count(2), 2) << "with no tag, any contact counts at once";

    QuestSeedBase& tagged =
        Seed("QuestSeedCollision: {callback: DestroyVase, tagToCheck: chicken, hideOnComplete: true}");
    // The fast contact has the wrong tag and the slow one the right tag, so it is the tag that
    // decides here and not the speed.
    hit(tagged, "Floor", 9);
    hit(tagged, "Ball", 0);
    EXPECT_EQ(FindObject("Ball"), nullptr) << "what it met is put away";
    EXPECT_EQ(Count(2), 2) << "a tagged contact leaves the player a second to see it";
    driver->Play(1.1f);
    EXPECT_EQ(Count(2), 3);
    // Put back because the knock seed below is hit with the ball, and a plain `FindObject` passes
    // over what is inactive.
    FindObject("Ball", Include::Inactive)->SetActive(true);

    QuestSeedBase& knock = Seed("QuestSeedKnock: {callback: DestroyVase, tagToCheck: podlaha}");
    hit(knock, "Ball", 9);
    hit(knock, "Floor", 0);
    driver->Play(1.1f);
    EXPECT_EQ(Count(2), 3) << "neither another thing nor a resting touch is a knock";
    // Both hits come before the delay has run out, so a seed that is already waiting must not
    // count a second time: 3 becomes 4, not 5.
    hit(knock, "Floor", 0.5f);
    hit(knock, "Floor", 0.5f);
    driver->Play(1.1f);
    EXPECT_EQ(Count(2), 4);

    // The cast is made on the seed, not on the witness beside it, which is killable too. It throws
    // if the seed lacks the interface.
    auto& kill = dynamic_cast<IKillable&>(Seed("QuestSeedKill: {callback: DestroyVase}"));
    kill.OnDead(false);
    kill.OnDead(true);
    EXPECT_EQ(Count(2), 5) << "a death counts once, whoever killed";
}

TEST_F(QuestsTest, ALandingSeedFiresOnlyForACatThatDropsIntoItFromHighUp) {
    Begin();
    Seed("QuestSeedLanding: {callback: DestroyVase, fallingFaster: 5}");
    const int before = Count(2);
    // Walked in, or dropped in from just above.
    Enter(0.5f);
    Leave();
    // With gravity near 9.8, a fall of 0.7 reaches at most about 3.7, below the 5 asked for, while
    // 3.5 further down can reach about 8.3.
    PutCat({0, 0.7f, 0}, 1);
    Leave();
    EXPECT_EQ(Count(2), before);
    PutCat({0, 3.5f, 0}, 1);
    EXPECT_EQ(Count(2), before + 1);
}

TEST_F(QuestsTest, AVaseCountsAsItShatters) {
    Begin();
    // Held by `Ref`, which turns false once the vase is destroyed; that is how the wait below sees
    // it shatter.
    const Ref vase = Spawn("template: templates/props/vase");
    driver->Play(1.6f);
    vase->SetPosition({0, 0.8f, 0});
    ASSERT_TRUE(driver->PlayUntil([&] { return !vase; }, 1));
    EXPECT_EQ(Count(2), 1);
}

TEST_F(QuestsTest, ADelayedTouchWaitsForItsConditionAndCountsFromTheLastEntry) {
    Begin();
    Seed("QuestSeedTouchDelayed: {callback: DestroyVase, executeOnComplete: .}, QuestCondition: {questIds: [1]}");
    // Long enough to count, were it not for the condition: quest 1 is still open, so nothing may
    // come of this stay.
    Enter(3.5f);
    Leave();
    QuestEventManager::TriggerEvent("KnockBall");
    // The stays of 1 and 2.8 seconds make 3.8 together and still must not count. Only 0.4 later,
    // 3.2 after the last entry, does it fire, so leaving starts the wait anew.
    Enter(1);
    Leave(1);
    Enter(2.8f);
    EXPECT_EQ(Count(2), 0);
    driver->Play(0.4f);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(witness->heard, "execute ");
}

TEST_F(QuestsTest, PreyIsCaughtOnlyWithAPunchAndNeverInAMatch) {
    Begin();
    Seed("QuestSeedCatchPrey: {callback: DestroyVase, destroyOnCatch: false}");
    // Kept because the next `Seed` replaces `witness`.
    const Ref prey = witness;
    // The setting is 0 only while the mice seed is spawned and played in, and is back at 1 before
    // the cat comes. That seed must stay out for good, even when the punch lands in both triggers.
    Use<Store>().SetInt("single", 0);
    Seed("QuestSeedCatchMice: {callback: DestroyVase}");
    Use<Store>().SetInt("single", 1);
    Enter();
    EXPECT_EQ(Count(2), 0);
    Cat().Get<CatMovement>()->IsInPunch = true;
    driver->Play(0.1f);
    EXPECT_EQ(Count(2), 1);
    // "dead" and not "gone": with `destroyOnCatch` off, the prey is told to die without being
    // destroyed.
    EXPECT_EQ(prey->heard, "dead ");
    EXPECT_EQ(witness->heard, "");
}

TEST_F(QuestsTest, AnOfferIsAcceptedOnceAndCountsFiveSecondsLater) {
    Begin();
    // Kind of seed, further fields, and what the witness should hear. The `~` in the second list
    // is a YAML null, which has to be passed over without harm, so one "execute" is expected and
    // no more.
    const char* const kinds[][3] = {{"Scratching", "", ""},
                                    {"OpenWater", "", "execute "},
                                    {"2Accept", "executeOnAccept: [., ~]", "execute "},
                                    {"Open", "executeOnAccept: [.], keyRequired: hmxHcnc", "open "},
                                    {"PlayInstrument", "executeOnAccept: [.]", "execute cancel "}};
    for (const auto& [kind, fields, heard] : kinds) {
        SCOPED_TRACE(kind);
        const int before = Count(2);
        // Where there are no further fields a comma is left before the brace, which YAML allows.
        // Seeds of earlier rounds stay at the origin, so each round also shows that spent ones
        // neither offer nor count again.
        Seed(fmt::format("QuestSeed{}: {{callback: DestroyVase, {}}}", kind, fields));
        // Coming and going without a key pressed must withdraw the offer and accept nothing.
        Enter();
        Leave();
        EXPECT_FALSE(Shown("AcceptButton"));
        Enter();
        driver->Press(Key::Return);
        driver->Play(0.2f);
        Leave();
        // After the key, 0.2 + 0.2 + 4.2 makes 4.6 seconds, still short of five; the 0.6 below
        // carries it to 5.2. Walking off meanwhile does not call it off.
        Enter(4.2f);
        EXPECT_FALSE(Shown("AcceptButton"));
        EXPECT_EQ(Count(2), before);
        driver->Play(0.6f);
        EXPECT_EQ(Count(2), before + 1);
        Leave();
        EXPECT_EQ(witness->heard, heard);
    }
}

TEST_F(QuestsTest, ARideIsOfferedWheneverItStandsFreeAndCountsOnlyOnce) {
    Begin();
    // A cart beside the trigger, which lets its rider off back inside it.
    Seed(R"(QuestSeedVehicle: {callback: DestroyVase, executesOnAccept: [Cart]},
            children: [{name: Cart, position: [2, 0, 0], Body: {kinematic: true}, Spawn: {}, TorchBurning: {},
                        Vehicle: {boardPivot: Seat, exitDirection: [-2, -0.4, 0]},
                        children: [{name: Seat, position: [0, 0.5, 0]}]}])");
    const Vehicle& cart = *FindObject("Cart")->Get<Vehicle>();
    const int before = Count(2);
    for (int ride = 0; ride < 3; ++ride) {
        SCOPED_TRACE(ride);
        // Only the first ride needs the cat brought in. Later it is set down at x = 2 - 2 = 0,
        // inside the trigger, and must be offered the cart again without a fresh entry by hand.
        if (ride == 0) Enter();
        EXPECT_TRUE(Shown("AcceptButton"));
        driver->Press(Key::Return);
        driver->Play(0.2f);
        ASSERT_TRUE(cart.IsOccupied());
        // Nobody is offered a ride that is taken.
        EXPECT_FALSE(Shown("AcceptButton"));
        // Past the five seconds in every round, yet the total stays at one more than before: later
        // rides are offered but add nothing.
        driver->Play(5);
        EXPECT_EQ(Count(2), before + 1);
        driver->Press(Key::Space);
        driver->Play(0.5f);
        ASSERT_FALSE(cart.IsOccupied());
    }
    // Gone from its side, and back.
    Leave();
    EXPECT_FALSE(Shown("AcceptButton"));
    Enter();
    EXPECT_TRUE(Shown("AcceptButton"));
}

TEST_F(QuestsTest, TheFirstHouseHasObjectsToSpareAndNothingCountsByItself) {
    EnterLevel("dum1");
    // Time for things to settle, so that a prop which falls or touches another by itself would
    // show up as a score.
    driver->Play(4);
    ASSERT_EQ(Quests().size(), 10u);
    for (const Quest& quest : Quests()) {
        const auto seeds =
            std::ranges::count(FindComponents<QuestSeedBase>(), quest.name, &QuestSeedBase::GetQuestName);
        // The comparison adds one where the goal is above 1: a goal of 5 needs at least 6 seeds, a
        // goal of 1 just one.
        EXPECT_GE(seeds, quest.goal + (quest.goal > 1)) << quest.name;
        EXPECT_EQ(quest.score, 0) << quest.name;
        EXPECT_FALSE(quest.objective.empty()) << quest.name;
    }
    EXPECT_EQ(Score(), 0);
}

}
}
