/*
 * Checks how props sound, pay, break and give way to replacements. Exact limits are tried with
 * `Hit`, which hands a made-up contact straight to a prop's components and returns the change in
 * score; falls and the cat's push are left to the physics. Props ignore contacts for a while after
 * they appear, so most tests start from `ArmedProp`. Payments are checked as ranges, and things
 * that may vanish are held by `Ref`, which turns false when they do.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/world/interfaces.h"
#include "support/test_level.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class BreakablesTest : public TestLevel {
protected:
    BreakablesTest() { EnterBareLevel(); }

    /// A prop of the kit, standing on the floor.
    static Object& Prop(std::string_view name, std::string_view changes = "") {
        return Spawn(fmt::format("{{template: templates/props/{}, {}}}", name, changes));
    }

    Object& ArmedProp(std::string_view name, std::string_view changes = "") {
        Object& prop = Prop(name, changes);
        // The first test finds a prop still deaf at 1.3 seconds and awake at 1.6, so a shorter
        // wait could make hits go unnoticed.
        driver->Play(1.6f);
        return prop;
    }

    /// Tells a prop of a contact at exactly this speed, and returns what that paid.
    static int Hit(Object& prop, float speed, std::string_view other = "Floor") {
        const int before = Score();
        const Contact contact{*prop.Get<Collider>(), *FindObject(other)->Get<Collider>(), {}, kUp, kUp * speed};
        // Every component is told, as any of them may react, so the result is what they paid
        // together.
        for (Component* component : prop.GetAll<Component>()) component->OnContact(contact);
        return Score() - before;
    }

    static bool Sounds(std::string_view folder) {
        return std::ranges::any_of(Use<Audio>().Voices(),
                                   [&](const auto& voice) { return voice->sound.Name().starts_with(folder); });
    }
};

TEST_F(BreakablesTest, APropIsDeafAtFirstThenSoundsAtEveryKnockAndPaysForOne) {
    Object& book = Prop("book");
    driver->Play(1.3f);
    EXPECT_EQ(Hit(book, 2), 0);
    driver->Play(0.3f);
    // The book is awake by now, at 1.3 + 0.3 seconds, so it is the player's touch that is ignored.
    EXPECT_EQ(Hit(book, 2, "#Player"), 0);
    EXPECT_FALSE(Sounds("sounds/impacts"));

    // The limit itself does not pay: 1 gives nothing and 1.01 does.
    EXPECT_EQ(Hit(book, 1), 0);
    EXPECT_THAT(Hit(book, 1.01f), AllOf(Ge(10), Le(29)));
    driver->Play(1);
    // Pays nothing, since the book has paid already, but it still has to be heard.
    EXPECT_EQ(Hit(book, 2), 0);
    EXPECT_TRUE(Sounds("sounds/impacts"));
    EXPECT_FLOAT_EQ(book.Get<AudioSource>()->volume, 0.4f);
}

TEST_F(BreakablesTest, ATelevisionPaysMoreAndCracks) {
    Object& television = ArmedProp("television");
    EXPECT_THAT(Hit(television, 2), AllOf(Ge(50), Le(149)));
    EXPECT_FALSE(television.Find("intact")->IsActive());
    EXPECT_TRUE(television.Find("broken")->IsActive());
    EXPECT_EQ(Hit(television, 2), 0);
}

TEST_F(BreakablesTest, AVaseDroppedFromATableShattersAndItsPiecesLieStillAndGo) {
    const Ref vase = ArmedProp("vase");
    vase->SetPosition({0, 0.75f, 0});
    ASSERT_TRUE(driver->PlayUntil([&] { return !vase; }, 1));
    EXPECT_TRUE(Sounds("sounds/breaks/ceramic"));
    EXPECT_GE(Score(), 10);

    const Ref pieces = FindObject("pieces");
    const auto bodies = pieces->GetAllInChildren<Body>();
    // Gathered while the pieces still have bodies, so that their positions can be read after they
    // have scattered.
    const std::vector<Ref<Body>> flying(bodies.begin(), bodies.end());
    driver->Play(2.5f);
    Bounds spread;
    for (const Ref<Body>& body : flying) spread.Add(body->Owner().Position());
    // The pieces should spread, but not fly across the room, and the lowest should lie on the
    // floor, not under it.
    EXPECT_THAT(std::max(spread.Size().x, spread.Size().z), AllOf(Ge(0.25f), Le(3)));
    EXPECT_THAT(spread.min.y, AllOf(Ge(0), Le(0.1f)));

    driver->Play(1);
    // At 3.5 seconds the pieces still lie there, but without physics. The 27 seconds below bring
    // it to 30.5, by when they are gone altogether.
    EXPECT_FALSE(pieces->GetInChildren<Body>() || pieces->GetInChildren<Collider>());
    driver->Play(27);
    EXPECT_FALSE(pieces);
}

TEST_F(BreakablesTest, OnlyAGnomeBreaksAtAGentleTouch) {
    Object& vase = ArmedProp("vase");
    Hit(vase, 3);
    Hit(vase, 0.1f, "#Player");
    EXPECT_FALSE(vase.IsDoomed());

    // Set a metre aside, clear of the first vase. Only the `trpaslik` field makes it break at 0.1,
    // even from the player.
    Object& gnome = ArmedProp("vase", "position: [1, 0, 0], Destructible: {trpaslik: true}");
    EXPECT_GE(Hit(gnome, 0.1f, "#Player"), 10);
    EXPECT_TRUE(gnome.IsDoomed());
    // The gnome is doomed but still there, so a further contact can reach it and must not pay
    // twice.
    EXPECT_EQ(Hit(gnome, 0.1f, "#Player"), 0);
}

TEST_F(BreakablesTest, AHangingThingComesLooseWhenTheCatReachesIt) {
    const Ref towel = ArmedProp("towel", "position: [0, 1, 0]");
    EXPECT_EQ(towel->Position().y, 1);
    Cat().Owner().Parent()->SetPosition({0, 1, 0.15f});
    driver->Play(1.5f);
    EXPECT_LT(towel->Position().y, 0.6f);
}

TEST_F(BreakablesTest, AScoreObjectPaysEveryHardHitAndSparesVitalTags) {
    Object& bat = Spawn("{ScoreObject: {}, SphereCollider: {}}");
    const Object& can = Spawn("{name: Can, tag: ObjectZem, SphereCollider: {}}");
    EXPECT_EQ(Hit(bat, 3.5f, "Can"), 0);
    // Four hits in a row all pay, the second on the can too, though the can loses its tag. The
    // floor and the player must keep theirs, as the last line checks.
    for (const char* other : {"Can", "Can", "Floor", "#Player"}) EXPECT_GT(Hit(bat, 3.6f, other), 0);
    EXPECT_EQ(can.Tag(), kUntagged);
    EXPECT_TRUE(FindByTag("podlaha") && FindByTag("Player"));
}

TEST_F(BreakablesTest, AGoldRecordKnockedOffItsWallShattersWithACrashWhereItLandsAndPaysOnce) {
    const Ref disc = Spawn(
        "{template: templates/props/music/gold_disc, position: [0, 0.9, 0], "
        "QuestSeedDropKinematic: {callback: DropPhotoFrame}}");
    driver->Play(2);
    EXPECT_EQ(disc->Position().y, 0.9f);
    Cat().Owner().Parent()->SetPosition({0, 0.9f, 0.25f});
    ASSERT_TRUE(driver->PlayUntil([&] { return !disc; }, 2));
    EXPECT_TRUE(Sounds("sounds/breaks/glass"));
    const Ref pieces = FindObject("pieces");
    ASSERT_TRUE(pieces);
    // Well below the 0.9 it hung at: it broke where it landed, not on the wall.
    EXPECT_LT(pieces->Position().y, 0.3f);
    EXPECT_GT(pieces->GetAllInChildren<Body>().size(), 1u);
    EXPECT_THAT(Score(), AllOf(Ge(10), Le(29)));
}

TEST_F(BreakablesTest, ReplacementsTakeTheirPlaceAndPayIfTheyMay) {
    Write("spare/heap.yaml", "name: Heap");
    // `path` and `prefabName` join into spare/heap, the file written above. Without
    // `canAssignReward` the jar has to pay nothing.
    const Ref jar = Spawn("{position: [2, 0, 0], FracturedReplacement: {path: spare/, prefabName: heap}}");
    Object& crate = Spawn(R"(
        SpawnReplacement: {path: spare/, prefabName: heap, canAssignReward: true, toHide: Lid}
        children: [{name: Lid}])");
    driver->Play(0.6f);
    jar->Get<IDroppable>()->OnDrop();
    driver->Step();
    EXPECT_FALSE(jar);
    EXPECT_EQ(FindObject("Heap")->Position(), Vec3(2, 0, 0));
    EXPECT_EQ(Score(), 0);

    for (int i = 0; i < 2; ++i) crate.Get<IExecutable>()->Execute();
    // One heap from the jar and two from the crate, which can be executed again. Each of the
    // crate's two pays, hence 20 or more.
    EXPECT_EQ(FindObjects("Heap").size(), 3u);
    EXPECT_GE(Score(), 20);
    driver->Play(1.6f);
    EXPECT_FALSE(FindObject("Lid"));
}

}
}
