/*
 * Drives Input with made-up events and checks the buttons, axes, touches and typed text that a
 * game would read. Frame pushes its events and then runs OnInput once, and what is asked
 * afterwards describes that frame. All tests share one map, in which Jump has two controls and
 * Vertical has both keys and a stick.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    // A call without events still counts as a frame: it ends the downs and ups of the last one and
    // lets waiting events through.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.Push(event);
        input.OnInput();
    }

    // Joins the three answers in a fixed order, so one comparison also catches states that should
    // not occur together, such as "heldup".
    std::string Jump() const {
        return std::string(input.ButtonDown("Jump") ? "down " : "") + (input.ButtonHeld("Jump") ? "held" : "") +
               (input.ButtonUp("Jump") ? "up" : "");
    }

    Input input{InputMap::Read(Node::Parse(R"(
        deadZone: 0.2
        buttons: {Jump: {keys: [Space], pad: [a]}, Up: {keys: [W]}, Down: {keys: [S]}}
        axes: {Vertical: {negative: Down, positive: Up, pad: lefty, scale: -1}, Mouse X: {mouse: [0.1, 0]}})",
                                           "input"))};
};

TEST_F(InputTest, TapsShorterThanAFrameAreSpreadOverFrames) {
    const KeyEvent press{Key::Space, true}, release{Key::Space, false};
    // Two whole taps in one frame need four frames to be seen, while W goes down at once.
    Frame({press, release, press, release, KeyEvent{Key::W, true}});
    EXPECT_TRUE(input.Down(Key::W)) << "other keys do not wait";
    for (const char* expected : {"down held", "up", "down held", "up", ""}) {
        EXPECT_EQ(Jump(), expected);
        Frame();
    }
}

TEST_F(InputTest, AButtonIsOnePressHoweverManyControlsHoldIt) {
    // Only the first control to go down and the last to let go make an edge. The second Space
    // press, with no release between, is not a new press.
    const std::pair<InputEvent, const char*> steps[] = {{KeyEvent{Key::Space, true}, "down held"},
                                                        {KeyEvent{Key::Space, true}, "held"},
                                                        {PadEvent{PadControl::A, 1}, "held"},
                                                        {KeyEvent{Key::Space, false}, "held"},
                                                        {PadEvent{PadControl::A, 0}, "up"}};
    for (const auto& [event, expected] : steps) {
        Frame({event});
        EXPECT_EQ(Jump(), expected);
    }
}

TEST_F(InputTest, AnAxisTakesKeysBeforeTheStick) {
    Frame({PadEvent{PadControl::LeftY, -0.1f}});
    EXPECT_EQ(input.Axis("Vertical"), 0);
    Frame({PadEvent{PadControl::LeftY, -0.6f}});
    // The dead zone is cut off and the rest stretched: (0.6 - 0.2) / (1 - 0.2) = 0.5, and the
    // scale of -1 turns the sign.
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0.5f);
    Frame({KeyEvent{Key::S, true}});
    // The stick is still at -0.6, but the key decides, and the axis's scale does not flip it.
    EXPECT_EQ(input.Axis("Vertical"), -1);
}

TEST_F(InputTest, TheMouseIsAFingerWhileItsButtonIsHeld) {
    Frame({MouseMoveEvent{{500, 20}}});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.Axis("Mouse X"), 0) << "where the mouse first appears is not a movement";

    Frame({MouseButtonEvent{MouseButton::Left, true}, MouseMoveEvent{{510, 20}}, MouseMoveEvent{{530, 20}},
           MouseButtonEvent{MouseButton::Left, false}, MouseMoveEvent{{900, 20}}});
    // One finger gives two entries in this frame, the landing and the drag; its release shows only
    // in the next.
    ASSERT_EQ(input.Touches().size(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Down);
    EXPECT_EQ(input.Touches()[1].position.x, 530);
    // The moves up to the release add 10 and 20, and 30 x 0.1 = 3. The jump to 900 is not in it.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 3);

    Frame();
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Up);
    EXPECT_EQ(input.Touches()[0].position.x, 530) << "it lifts where it was let go";
    EXPECT_TRUE(input.PrimaryPointer().up);
}

TEST_F(InputTest, TypedKeysAreNotGameKeys) {
    Frame({KeyEvent{Key::Space, true}});
    input.CaptureText(true);
    Frame({KeyEvent{Key::W, true}, TextEvent{"ž"}, KeyEvent{Key::Backspace, true}});
    // Capturing text also lets go of the Space that was held.
    EXPECT_EQ(Jump(), "");
    EXPECT_FALSE(input.Held(Key::W));
    EXPECT_THAT(input.Typed(), ElementsAre(Typing(Key::W), Typing("ž"), Typing(Key::Backspace)));
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfEverything) {
    Frame({KeyEvent{Key::W, true}, TouchEvent{3, TouchPhase::Down, {5, 5}}});
    bool paused = false;
    const Connection listening = input.appPaused.Connect([&](bool value) { paused = value; });
    input.Push(AppEvent::Pause);
    // Listeners hear of the pause during Push, before any frame has run.
    EXPECT_TRUE(paused);
    Frame();
    EXPECT_TRUE(input.Up(Key::W));
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Up);
}

}
}
