/*
 * Tests state machines run by Animator and single clips run by ClipPlayer, on a spawned object
 * with one child named Paw. Clips and controllers are written as YAML files, then Make or Control
 * spawns the object and the world is stepped. Results are read from Paw's transform and from
 * Probe, which collects clip events and the state changes that Teller reports. Expected positions
 * follow from the four clips written in the fixture's constructor.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Something to animate, which also writes down what it is told.
struct Probe : Component {
    // These names are how clip data reaches the probe: tracks such as "Probe.tint", and events
    // with "message: Hear".
    static void Describe(Type<Probe>& type) {
        type.Field("tint", &Probe::tint).Field("lit", &Probe::lit).Method("Hear", &Probe::Hear);
    }
    void Hear(std::string what) { heard.push_back(std::move(what)); }

    Color tint;
    bool lit = false;
    std::vector<std::string> heard;
};

// Writes "+name" on entering its state and "-name" on leaving, in the same list as clip events, so
// their order can be checked together. The animated object must have a Probe.
struct Teller : StateBehaviour {
    static void Describe(Type<Teller>& type) { type.Field("name", &Teller::name); }
    void OnStateEnter(Animator& animator, const StateInfo&) override { animator.Get<Probe>()->Hear("+" + name); }
    void OnStateExit(Animator& animator, const StateInfo&) override { animator.Get<Probe>()->Hear("-" + name); }

    std::string name;
};

class AnimationTest : public TestWorld {
protected:
    AnimationTest() {
        RegisterAnimation(world);
        Use<Types>().Add<Probe>("Probe");
        Use<Animation>().AddBehaviour<Teller>("Teller");
        // Walk moves the paw 1 in a lap of one second, run moves it 3 in half a second, and sit
        // holds it at 10. Hit animates only scale, and sends its event at its very end.
        Write("walk.yaml", "{loop: true, ease: linear, objects: {Paw: {position: [[0, 0], [1, 1]]}}}");
        Write("run.yaml", "{loop: true, ease: linear, objects: {Paw: {position: [[0, 0], [0.5, 3]]}}}");
        Write("sit.yaml", "{length: 1, objects: {Paw: {position: [[0, 10]]}}}");
        Write("hit.yaml", R"({ease: linear, objects: {Paw: {scale: [[0, 1], [0.5, 2]]}},
                              events: [{time: 0.5, message: Hear, value: hit}]})");
    }

    // Points the three members at a new object. Earlier ones stay in the world, so a test that
    // calls this again reads only the latest.
    void Make(const std::string& component) {
        object = &Spawn("{Probe: {}, children: [{name: Paw}], " + component + "}");
        animator = object->Get<Animator>();
        player = object->Get<ClipPlayer>();
    }
    void Control(std::string_view controller) {
        Write("controller.yaml", controller);
        Make("Animator: {controller: controller}");
    }
    Object& Paw() { return object->Child(0); }
    float X() { return Paw().LocalPosition().x; }
    // Empties the list as it reads it, so a second call gives only what came since.
    std::vector<std::string> Heard() { return std::exchange(object->Get<Probe>()->heard, {}); }

    Object* object = nullptr;
    Animator* animator = nullptr;
    ClipPlayer* player = nullptr;
};

// Walk comes first and is where the animator starts. Hit can be entered from any state and returns
// by itself when its clip ends, but Sit is taken only from Walk. A trigger that nothing takes
// lasts 0.2 seconds.
constexpr std::string_view kPunching = R"(
    triggers: [Hit, Sit]
    triggerLife: 0.2
    smoothing: 0.2
    anyState: [{to: Hit, when: [Hit], fade: 0.1}]
    states:
      Walk: {clip: walk, tag: Ground, behaviours: {Teller: {name: walk}}, transitions: [{to: Sit, when: [Sit], fade: 1}]}
      Hit: {clip: hit, slot: Blow, behaviours: {Teller: {name: hit}}, transitions: [{to: Walk, exit: 1}]}
      Sit: {clip: sit})";

TEST_F(AnimationTest, ABlendKeepsItsClipsInStep) {
    Control("{floats: [Speed], states: {Go: {blend: Speed, motions: [{at: 1, clip: walk}, {at: 3, clip: run}]}}}");
    animator->SetFloat("Speed", 2);
    // Not a number must leave the 2 in place, which is halfway between the motions at 1 and 3.
    animator->SetFloat("Speed", std::nanf(""));
    Play(1.0f / 3); // At one and a half cycles a second, both are half way.
    // Half way through, walk is at 0.5 and run at 1.5. Clips kept on their own clocks would be at
    // a third and two thirds of a lap.
    EXPECT_NEAR(X(), (0.5f + 1.5f) / 2, 1e-3);
}

TEST_F(AnimationTest, ABlendFollowsItsParameterNoFasterThanItsRate) {
    Control(
        "{floats: [Low], blendRates: {Low: 2}, states: {Go: {blend: Low, motions: [{at: 0}, {at: 1, clip: sit}]}}}");
    animator->SetFloat("Low", 1);
    Play(0.25f);
    // The parameter reads back as set at once. Only the blend lags: 2 a second for 0.25 seconds
    // makes 0.5, halfway between rest and 10.
    EXPECT_EQ(animator->GetFloat("Low"), 1);
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(AnimationTest, ATriggerRunsAStateOnceAndTellsItsBehaviours) {
    Control(kPunching);
    // Lets Walk be entered before the trigger is set.
    Step();
    animator->SetTrigger("Hit");
    Step();
    // During the fade the state being left is still the current one, and Hit is the next.
    EXPECT_EQ(animator->CurrentState().tag, "Ground");
    EXPECT_TRUE(animator->NextState().IsName("Base Layer.Hit"));
    animator->SetTrigger("Sit"); // Nothing takes it before it goes stale.
    Play(2);
    // Entry and exit are each told once. There is no Sit, as its trigger ran out during the half
    // second of Hit.
    EXPECT_THAT(Heard(), ElementsAre("+walk", "-walk", "+hit", "hit", "-hit", "+walk"));
    EXPECT_EQ(animator->CurrentState().name, "Walk");
    EXPECT_EQ(Paw().LocalScale().x, 1) << "what no clip animates goes back to rest";
}

TEST_F(AnimationTest, NoWayOfChangingStateMakesThePoseJump) {
    Control(kPunching);
    const std::function<void()> changes[] = {[&] { animator->Play("Sit"); },
                                             [&] { animator->Rebind(); },
                                             [&] { animator->CrossFade("Sit", 0.3f); },
                                             [&] { animator->CrossFade("Hit", 0.2f); },
                                             [&] { animator->OverrideClip("Blow", "sit"); },
                                             [&] { animator->SetController("controller"); }};
    Step();
    float farthest = 0;
    // The changes run one after another, each starting from the pose the last one left. Twelve
    // frames are 0.2 seconds, as long as the controller's smoothing.
    for (const auto& change : changes) {
        change();
        for (int frame = 0; frame < 12; ++frame) {
            const float before = X();
            Step();
            // Walk and Sit are up to 10 apart, so a bare switch would fail this. The loop's own
            // step from 1 back to 0 passes.
            EXPECT_LT(std::abs(X() - before), 2);
            farthest = std::max(farthest, X());
        }
    }
    // Shows that Sit was really reached, since a pose that never moved would pass the check above.
    EXPECT_NEAR(farthest, 10, 0.01f);
}

TEST_F(AnimationTest, ALoopThatIsAskedForAgainPlaysOnButIsEnteredAnew) {
    Control(kPunching);
    for (int frame = 0; frame < 30; ++frame) {
        animator->CrossFade("Walk", 1);
        Step();
    }
    // Half a second of walking gives 0.5, so the requests did not restart the clip. Thirty of them
    // led to a single new entry.
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_THAT(Heard(), ElementsAre("+walk", "-walk", "+walk"));
}

TEST_F(AnimationTest, AnAddedEventComesOnceInEachLap) {
    Control("states: {Run: {clip: run}}");
    // The event sits at the very end of a half-second loop, where wrapping could miss or double
    // it. In 1.7 seconds it falls due at 0.5, 1 and 1.5.
    animator->AddEvent(animator->Clips()[0], {.time = 0.5f, .message = "Hear", .value = "lap"});
    Play(1.7f);
    EXPECT_THAT(Heard(), ElementsAre("lap", "lap", "lap"));
}

TEST_F(AnimationTest, RootMotionCarriesTheObjectAlongItsOwnAxes) {
    Write("slide.yaml", "motion: [[0, 0], [1, [0, -1, 2]]]");
    Control("states: {Slide: {clip: slide}}");
    object->SetRotation(FromEuler({0, 90, 0}));
    animator->applyRootMotion = true;
    Play(2);
    // Turned by 90 degrees, the object's forward axis points along x, so 2 forward becomes x = 2.
    // The second half of the play adds nothing, as the clip does not loop.
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, -1, 0)), 1e-3);
}

TEST_F(AnimationTest, AClipPlayerAnimatesFieldsAndWholeTurnsBothWays) {
    Write("open.yaml", R"(
        ease: linear
        objects:
          .: {Probe.tint: [[0, 000000], [1, FF0000]], Probe.lit: [[0, false], [0.9, true]]}
          Paw: {rotation: [[0, 0], [1, [0, 360, 0]]]})");
    Make("ClipPlayer: {clips: {Take 001: open}}");
    const Probe& probe = *object->Get<Probe>();
    player->Play("Take 001");
    Play(0.75f);
    EXPECT_NEAR(probe.tint.r, 0.75f, 1e-3);
    // A flag is not blended: it holds false until the key at 0.9.
    EXPECT_FALSE(probe.lit);
    // 0.75 of the turn is 270 degrees. Blending only the end rotations, which are equal, would not
    // turn the paw at all.
    EXPECT_NEAR(Paw().Forward().x, -1, 1e-3);
    Play(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(probe.lit) << "the last pose stays";

    player->PlayBackwards("Take 001");
    Play(0.75f);
    // Played from the end, 0.75 seconds in is time 0.25 of the clip.
    EXPECT_NEAR(probe.tint.r, 0.25f, 1e-3);
    Play(0.5f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AClipPlayerFadesFromItsDefaultClip) {
    Make("ClipPlayer: {clip: walk, clips: {Sit: sit}}");
    player->CrossFade("Sit", 1);
    Play(0.5f);
    // Half way through the fade, walk is at 0.5 and sit at 10, which makes 5.25.
    EXPECT_NEAR(X(), (0.5f + 10) / 2, 1e-2);
}

TEST_F(AnimationTest, AModelsClipGivesItsWholePoseWhateverPlayedBefore) {
    ModelData model;
    model.nodes = {{.name = "Paw", .scale = Vec3(4)}};
    model.clips = {{"step", false, {{0, TrackData::Property::Position, {0}, {1, 2, 3}}}},
                   {"grow", false, {{0, TrackData::Property::Scale, {0}, {9, 9, 9}}}}};
    const Clip step = Clip::FromModel(model)[0];
    // "step" moves only the position, but "grow" changes the scale, so "step" gains a track that
    // holds the node's own scale of 4. Without it the 9 from "grow" could linger.
    ASSERT_EQ(step.tracks.size(), 2);
    EXPECT_EQ(step.tracks[1].At(0).x, 4);
}

TEST_F(AnimationTest, TheCheckNamesWhatIsUnknown) {
    Write("tail.yaml", "objects: {Tail: {scale: [[0, 1]]}}");
    Write("glow.yaml", "objects: {.: {Probe.glow: [[0, 1]]}}");
    const std::pair<const char*, const char*> cases[] = {
        {"{clip: tail}", "'Tail'"},
        {"{clip: glow}", "Probe.glow"},
        {"{clip: hop}", "no clip 'hop'"},
        {"{transitions: [{to: B, exit: 1}]}", "no state named 'B'"},
        {"{transitions: [{to: A, when: [Speed > 1]}]}", "no parameter named 'Speed'"},
        {"{behaviours: {Tell: {}}}", "behaviour 'Tell'"},
        {"{events: [{time: 0, message: Listen}]}", "method 'Listen'"}};
    int count = 0;
    for (const auto& [state, complaint] : cases) {
        // A file of its own for each case, holding one state A with one mistake.
        const std::string name = "faulty" + std::to_string(++count);
        Write(name + ".yaml", std::string("states:\n  A: ") + state);
        Make("Animator: {controller: " + name + "}");
        animator->Check();
        EXPECT_THAT(Errors(), testing::Contains(testing::AllOf(HasSubstr(complaint), HasSubstr(".yaml:"))));
    }
}

}
}
