/*
 * Plays touches, keys and gamepad events against the prefab of on-screen controls and reads the
 * outcome through the static members of InputUtils. The fixture needs its order: the device and
 * foundation services come first, then the canvas, then one step, so that a test starts with
 * controls already running. The tests cover several fingers at once, one press held by several
 * sources, and what is read after the canvas is destroyed.
 */
#include "engine/scene/clock.h"
#include "engine/ui/test_ui.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/register.h"
#include "services/device/device.h"

namespace game {
namespace {

using enum TouchPhase;

/// Writes down the jump button's edges, as frames and as physics steps see them.
struct JumpWatcher : Component {
    static void Note(std::string& edges) {
        if (InputUtils::Jump.IsDown()) edges += 'v';
        if (InputUtils::Jump.IsUp()) edges += '^';
    }
    void OnFrame() override { Note(frames); }
    void OnPhysicsStep() override { Note(steps); }

    std::string frames;
    std::string steps;
};

class VirtualControls : public TestUi {
protected:
    VirtualControls() {
        world.Add<Device>();
        RegisterFoundation(world);
        Instantiate("Prefabs/TouchCanvas");
        Step();
    }
};

TEST_F(VirtualControls, FourFingersWorkAtOnce) {
    const Vec2 stick(300, 200);
    const Vec2 look(700, 500);
    Send(TouchEvent{1, Down, stick});
    EXPECT_LT(glm::length(InputUtils::Joystick.GetAxes()), 0.001f);
    Send(TouchEvent{2, Down, look});
    Send(TouchEvent{3, Down, CenterOf("JumpButton")});
    Send(TouchEvent{4, Down, CenterOf("PunchButton")});
    Send(TouchEvent{1, Move, stick + Vec2(300, 400)});
    // Pushed without a frame of its own, this move is followed by another of the same finger, so
    // the look pad has two moves to take in before it is read.
    Use<Input>().Push(TouchEvent{2, Move, look + Vec2(20, 0)});
    Send(TouchEvent{2, Move, look + Vec2(50, 0)});
    // The finger has moved by (300, 400), which is 500 long. The stick gives that direction at
    // full length: 300 / 500 = 0.6 and 400 / 500 = 0.8.
    EXPECT_LT(glm::distance(InputUtils::Joystick.GetAxes(), Vec2(0.6f, 0.8f)), 0.001f);
    EXPECT_GT(InputUtils::FreeLookTouchPad.GetAxes().x, 0);
    EXPECT_TRUE(InputUtils::Jump.IsPressed() && InputUtils::Attack.IsPressed());
    Step();
    // The look pad reports movement, not position: a frame without a move reads zero although the
    // finger is still down.
    EXPECT_EQ(InputUtils::FreeLookTouchPad.GetAxes(), Vec2(0));

    // What is hidden under a finger comes back released.
    for (const char* name : {"JoystickZone", "JumpButton"}) {
        // The second pass has to find an object that the first one switched off, hence the search
        // among inactive objects.
        for (const bool active : {false, true}) FindObject(name, Include::Inactive)->SetActive(active);
    }
    Step();
    EXPECT_EQ(InputUtils::Joystick.GetAxes(), Vec2(0));
    EXPECT_FALSE(InputUtils::Jump.IsPressed());
    EXPECT_EQ(CenterOf("Joystick"), Vec2(145, 126));
}

TEST_F(VirtualControls, FramesAndStepsEachSeeAPressOnceWhateverHoldsIt) {
    Spawn("{Canvas: {}, children: [{name: Second, Widget: {size: 80}, EasyButton: {axisName: Jump}}]}");
    const JumpWatcher& watcher = CreateObject("Watcher").Add<JumpWatcher>();
    // The two holds overlap: Space goes down, the finger goes down, Space goes up, the finger goes
    // up. That must read as one press, from the first event to the last.
    const InputEvent events[] = {KeyEvent{Key::Space, true}, TouchEvent{1, Down, {640, 360}},
                                 KeyEvent{Key::Space, false}, TouchEvent{1, Up, {640, 360}}};
    for (const InputEvent& event : events) {
        Send(event);
        Step(3);
    }
    for (int tap = 0; tap < 6; ++tap) {
        Tap(CenterOf("JumpButton"));
        Step(3);
    }
    // One overlapping hold and six taps make seven pairs. A press seen twice, or missed by frames
    // or by steps, would change a string.
    EXPECT_EQ(watcher.frames, "v^v^v^v^v^v^v^");
    EXPECT_EQ(watcher.steps, watcher.frames);
}

TEST_F(VirtualControls, KeysAndSticksStandInUntilTheContainerIsGone) {
    Send(KeyEvent{Key::W, true});
    Send(PadEvent{PadControl::RightX, 1});
    Send(PadEvent{PadControl::X, 1});
    EXPECT_EQ(InputUtils::Joystick.GetAxes(), Vec2(0, 1));
    EXPECT_GT(InputUtils::FreeLookTouchPad.GetAxes().x, 0);
    EXPECT_TRUE(InputUtils::Attack.IsDown());

    FindObject("TouchCanvas")->Destroy();
    Step();
    EXPECT_EQ(InputUtils::Joystick.GetAxes(), Vec2(0));
    EXPECT_FALSE(InputUtils::Attack.IsPressed());
    EXPECT_THAT(Errors(), testing::Each("Service 'InputContainer' was not found."));
}

}
}
