/*
 * Checks how a Mind moves between its named states, by their own timers and by ChangeState. Make
 * spawns one from YAML and writes each change down in heard as "left>entered", with nothing on the
 * left for the first state. That state is entered at the first Step, not at spawning, so a
 * listener connected in between hears it.
 */
#include "engine/navigation/mind.h"

#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MindTest : public TestWorld {
protected:
    MindTest() {
        RegisterPhysics(world);
        RegisterNavigation(world);
    }

    Mind& Make(std::string_view states) {
        // Doubled braces are fmt's way to write one, so the text becomes {Mind: {states...}}.
        Mind& mind = *Spawn(fmt::format("{{Mind: {{{}}}}}", states)).Get<Mind>();
        listening = mind.changed.Connect(
            [this](const std::string& left, const std::string& entered) { heard.push_back(left + ">" + entered); });
        return mind;
    }

    std::vector<std::string> heard;
    Connection listening;
};

TEST_F(MindTest, StatesPassOnByThemselvesAfterTheirTimeAndChangeByName) {
    Mind& mind = Make(R"(states: [{name: Idle, after: [1, 1], next: Walk}, {name: Walk}, {name: Duck}])");
    Step();
    EXPECT_THAT(heard, ElementsAre(">Idle"));
    // A range of [1, 1] leaves nothing to chance: 0.9 s is too short, and 1.1 s is enough.
    Play(0.9f);
    EXPECT_TRUE(mind.IsIn("Idle"));
    Play(0.2f);
    EXPECT_TRUE(mind.IsIn("Walk"));
    // Without a next state, it stays.
    Play(5);
    mind.ChangeState("Duck");
    mind.ChangeState("Idle");
    EXPECT_THAT(heard, ElementsAre(">Idle", "Idle>Walk", "Walk>Duck", "Duck>Idle"));
    EXPECT_NEAR(mind.TimeInState(), 0, 1e-6);
    // Entering again starts the clock afresh.
    Play(0.6f);
    mind.ChangeState("Idle");
    // 1.2 s have now passed in Idle, more than its 1 s, but only 0.6 s since it was entered again.
    Play(0.6f);
    EXPECT_TRUE(mind.IsIn("Idle"));
}

TEST_F(MindTest, ItStartsWhereItIsToldAndReportsAStateThatItLacksOnce) {
    Mind& mind = Make("states: [{name: Idle}, {name: Seek, after: [0.5, 0.5], next: Cheer}], initial: Seek");
    Step();
    EXPECT_TRUE(mind.IsIn("Seek"));
    Play(2);
    EXPECT_TRUE(mind.IsIn("Seek"));
    // The missing state falls due at 0.5 s and Play runs on to 2 s, yet there is one error, not
    // one a frame.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("There is no state 'Cheer'.")));
}

TEST_F(MindTest, AListenerThatChangesTheStateAgainLeavesTheOthersHearingWhatWasEntered) {
    Mind& mind = *Spawn("{Mind: {states: [{name: Idle}, {name: Flee}, {name: Cower}]}}").Get<Mind>();
    // Connected first and so called first: its ChangeState runs a whole round of calls inside the
    // round for Flee.
    const Connection passOn = mind.changed.Connect([&](const std::string&, const std::string& entered) {
        if (entered == "Flee") mind.ChangeState("Cower");
    });
    listening = mind.changed.Connect(
        [this](const std::string& left, const std::string& entered) { heard.push_back(left + ">" + entered); });
    Step();
    mind.ChangeState("Flee");
    EXPECT_TRUE(mind.IsIn("Cower"));
    // The later listener hears of the second change first, and then, still, of the first.
    EXPECT_THAT(heard, ElementsAre(">Idle", "Flee>Cower", "Idle>Flee"));
}

}
}
