/*
 * Sets off the things that the cat can knock, play or open, and checks their movement, sound and
 * pay. Some respond to the cat's nearness, others are called through the same executable interface
 * whatever they are, and the effect is read from a part's transform, an animator's trigger or the
 * voices now playing. Sounds are matched by the start of their name, so any clip from a folder
 * will do. The fixture supplies a bare level and a quest with a goal out of reach of these tests.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/world/interactives/door.h"
#include "game/world/interactives/set_trigger.h"
#include "game/world/interactives/torches.h"
#include "game/world/interfaces.h"
#include "support/test_level.h"

namespace game {
namespace {

class InteractivesTest : public TestLevel {
protected:
    InteractivesTest() {
        EnterBareLevel();
        Spawn("{QuestsMaker: {}, ActivityQuest: [{id: 1, InitMethod: KnockPlant, goal: 9}]}");
    }

    void PutCat(Vec3 position) {
        Cat().Owner().Parent()->SetPosition(position);
        driver->Play(0.2f);
    }

    // The angle has no sign, so a part that falls forward and one that falls backward give the
    // same reading.
    static float Tilt(const Object& part) { return glm::degrees(glm::angle(part.LocalRotation())); }

    static bool Sounds(std::string_view folder) {
        return std::ranges::any_of(Use<Audio>().Voices(),
                                   [&](const auto& voice) { return voice->sound.Name().starts_with(folder); });
    }
};

TEST_F(InteractivesTest, AWhiteboardAndAPlantStandStillUntilTheCatBrushesPastThenFallFlatWithAThud) {
    const std::array<std::array<const char*, 3>, 2> things{
        {{"whiteboard", "board", "sounds/impacts/wood"}, {"plant", "plant", "sounds/impacts/ceramic"}}};
    for (const auto& [prop, part, thud] : things) {
        // The prop is spawned without a position and so stands at the origin, which is where the
        // cat is sent further down.
        const Ref thing = Spawn(fmt::format("{{template: templates/office/{}}}", prop));
        const Object& moving = *Ref(thing->Find(part));
        driver->Play(2.5f);
        EXPECT_FLOAT_EQ(Tilt(moving), 0) << prop;
        EXPECT_FALSE(Sounds(thud)) << prop;

        PutCat({0, 0.01f, 0});
        ASSERT_TRUE(driver->PlayUntil([&] { return Sounds(thud); }, 2)) << prop;
        driver->Play(0.5f);
        // The accepted range is 79 to 87 degrees, so a part that tipped a full 90 would fail.
        EXPECT_NEAR(Tilt(moving), 83, 4) << prop;
        // The cat moves off and the prop is removed before the next round, so that the second prop
        // starts out untouched at the same spot.
        PutCat({0, 0.01f, -5});
        thing->Destroy();
        driver->Step();
    }
}

TEST_F(InteractivesTest, ACopierPrintsOnePageAtATimeAndAGlugIsNotCutShort) {
    Object& copier = Spawn("{template: templates/office/copier, position: [3, 0, 0]}");
    IExecutable& print = *Ref(copier.Get<IExecutable>());
    const Object& sheet = *Ref(copier.Find("sheet"));
    const float fed = sheet.LocalPosition().x;
    print.Execute();
    driver->Play(1);
    // The second request comes while the first page is still being fed. The sheet must end up one
    // page length, 0.24 m, from its start and not two.
    print.Execute();
    driver->Play(1);
    EXPECT_NEAR(sheet.LocalPosition().x - fed, -0.24f, 0.01f);
    EXPECT_TRUE(Sounds("sounds/things/printing"));

    Object& cooler = Spawn("{template: templates/office/water_cooler, position: [-3, 0, 0]}");
    IExecutable& glug = *Ref(cooler.Get<IExecutable>());
    const auto glugs = [] {
        return std::ranges::count_if(Use<Audio>().Voices(), [](const auto& voice) {
            return voice->sound.Name().starts_with("sounds/things/glug");
        });
    };
    glug.Execute();
    driver->Play(0.5f);
    // The second request is made while the first glug is still sounding. A single voice, together
    // with no restart, is what keeps the sound whole.
    glug.Execute();
    driver->Step();
    EXPECT_EQ(glugs(), 1);
}

TEST_F(InteractivesTest, AGateOpensOnlyToItsOwnKeyAndACharacterAnswersWhenSetOff) {
    // The one state has no transitions, so nothing uses up a trigger once it is raised, and it can
    // be read back afterwards as a bool.
    Write("animators/gate.yaml", "triggers: [Open, Close]\nstates: {Shut: {}}");
    Object& gate = Spawn("{Animator: {controller: animators/gate}, Door: {animator: ., keyRequired: brass}}");
    Object& shed = Spawn("{Animator: {controller: animators/gate}, Door: {animator: .}}");
    driver->Step();
    // No key, another key and the right word in the wrong case are all refused, so the comparison
    // is exact.
    for (const char* wrong : {"", "iron", "Brass"}) gate.Get<Door>()->Open(wrong);
    EXPECT_FALSE(gate.Get<Animator>()->GetBool("Open"));
    gate.Get<Door>()->Open("brass");
    EXPECT_TRUE(gate.Get<Animator>()->GetBool("Open"));
    // This door names no key, and the empty one is enough to open it.
    shed.Get<Door>()->Open("");
    EXPECT_TRUE(shed.Get<Animator>()->GetBool("Open"));

    // A character set off in the same way.
    Object& princess = Spawn("{Animator: {controller: animators/gate}, SetTrigger: {animator: ., trigger: Close}}");
    driver->Step();
    EXPECT_FALSE(princess.Get<Animator>()->GetBool("Close"));
    princess.Get<SetTrigger>()->Execute();
    EXPECT_TRUE(princess.Get<Animator>()->GetBool("Close"));
}

TEST_F(InteractivesTest, AKnockedTorchFallsPaysOnceAndItsFlameGoesOutFiveSecondsLater) {
    Write("animators/torch.yaml", "triggers: [Fall]\nstates: {Up: {}}");
    Object& torch =
        Spawn("{Animator: {controller: animators/torch}, TorchFalling: {fire: Flame}, children: [{name: Flame}]}");
    Object& unlit = Spawn("{TorchFalling: {fire: Flame, fireOnStart: false}, children: [{name: Flame}]}");
    driver->Step();
    EXPECT_TRUE(torch.Find("Flame")->IsActive());
    EXPECT_FALSE(unlit.Find("Flame")->IsActive());
    const int before = Score();
    torch.Get<TorchFalling>()->Execute();
    EXPECT_TRUE(torch.Get<Animator>()->GetBool("Fall"));
    const int paid = Score() - before;
    EXPECT_GT(paid, 0);
    // The torch is already down, so this second call must change nothing in the score.
    torch.Get<TorchFalling>()->Execute();
    EXPECT_EQ(Score(), before + paid) << "a torch that lies fallen pays nothing more";
    // The flame is still there after 4.8 s and gone at 5.1 s, which brackets the five seconds.
    driver->Play(4.8f);
    EXPECT_TRUE(torch.Find("Flame")->IsActive());
    driver->Play(0.3f);
    EXPECT_FALSE(torch.Find("Flame")->IsActive());
}

TEST_F(InteractivesTest, AStrayMareWandersTillSetOffThenWalksHomeCloppingAndWhinniesThere) {
    Spawn("{name: Floors, NavMeshSurface: {agentRadius: 0.4, agentHeight: 1.7, cellSize: 0.1}}");
    Object& field = Spawn(
        "{children: [{name: Home, position: [-6, 0, 8]}, "
        "{name: Mare, template: templates/forest/mare, position: [5, 0, 8], "
        "Horse: {navMeshFinalDestination: Home}}]}");
    Object& mare = *Ref(field.Find("Mare"));
    const Vec3 strayed = mare.Position();
    driver->Play(12);
    // The two bounds together describe wandering: she has moved, but is still within 4 m of where
    // she strayed to.
    EXPECT_GT(glm::distance(mare.Position(), strayed), 0.3f);
    EXPECT_LT(glm::distance(mare.Position(), strayed), 4);

    // Set off, it stops to look round before it heads home.
    mare.Get<IExecutable>()->Execute();
    driver->Play(1);
    const Vec3 stopped = mare.Position();
    // Standing still from the first second to 3.8 s after being set off shows the pause. The
    // hooves must then be heard within another 1.5 s.
    driver->Play(2.8f);
    EXPECT_LT(glm::distance(mare.Position(), stopped), 0.05f);
    ASSERT_TRUE(driver->PlayUntil([] { return Sounds("sounds/creatures/hooves"); }, 1.5f));
    EXPECT_FALSE(Sounds("sounds/creatures/whinny"));

    // She has about 11 m to cover from x 5 to x -6, and the whinny marks her arrival, so the
    // position is checked the moment it is heard.
    ASSERT_TRUE(driver->PlayUntil([] { return Sounds("sounds/creatures/whinny"); }, 20));
    EXPECT_LT(glm::distance(mare.Position(), Vec3(-6, 0, 8)), 0.5f);
    // Three more seconds show that she stays at home and does not go back to wandering, and that
    // the hooves fall silent with her.
    driver->Play(3);
    EXPECT_LT(glm::distance(mare.Position(), Vec3(-6, 0, 8)), 0.5f);
    EXPECT_FALSE(Sounds("sounds/creatures/hooves"));
}
TEST_F(InteractivesTest, AGuitarStrumsATuneByChanceOverTheLastAndFallsSilentWhenTheCatLeaves) {
    Object& guitar = Spawn("{template: templates/music/guitar}");
    IExecutable& strum = *Ref(guitar.Get<IExecutable>());
    std::set<std::string> tunes;
    // Counting has a side effect: it also notes the name of each tune it finds. Voices that have
    // ended are skipped, as they may still be in the list.
    const auto ringing = [&] {
        int count = 0;
        for (const auto& voice : Use<Audio>().Voices()) {
            if (!voice->ended && voice->sound.Name().starts_with("sounds/instruments/guitar")) {
                tunes.insert(std::string(voice->sound.Name()));
                ++count;
            }
        }
        return count;
    };
    strum.Execute();
    driver->Step();
    strum.Execute();
    driver->Step();
    EXPECT_EQ(ringing(), 2) << "a second strum does not cut the first short";
    // Tunes are picked by chance and may repeat, so eight more strums make it very unlikely that
    // only one is heard. The count is called after each strum just to collect the names, and its
    // result is not used.
    for (int strums = 0; strums < 8; ++strums) {
        strum.Execute();
        driver->Step();
        ringing();
    }
    EXPECT_GT(tunes.size(), 1u) << "it plays more than the one tune";
    strum.CancelExecution();
    driver->Step();
    // Cancelling silences all the strums still ringing, not only the latest.
    EXPECT_EQ(ringing(), 0);
}

TEST_F(InteractivesTest, ATroutInTheLakeDriftsWhereOneOnTheMarketsCounterWouldSwim) {
    // The parameter is itself named True. It is read straight after the spawn with no frame in
    // between, so the lake's template must have it set from the start.
    EXPECT_TRUE(Spawn("{template: templates/forest/lake_trout}").Get<Animator>()->GetBool("True"));
    EXPECT_FALSE(Spawn("{template: templates/creatures/trout}").Get<Animator>()->GetBool("True"));
}
}
}
