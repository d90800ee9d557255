/*
 * Plays the game with random but repeatable input. Play pushes a handful of events and then runs
 * one frame, over and over, and PushOne picks the kind of each event by weight. The sets of held
 * keys and fingers, with the two flags, mirror what the game has been told, so that releases match
 * earlier presses and the destructor can undo what is left. All choices come from one generator,
 * so adding, removing or reordering a draw changes everything that a given seed plays afterwards.
 */
#include "tools/driver/random_input.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/foundation/scene_names.h"
#include "tools/driver/driver.h"

namespace tools::inline driver {
namespace {

constexpr int kMostEventsInAFrame = 4;
constexpr int kFramesAway = 90;
constexpr int kMostFingers = 4;
constexpr int kMostHeldKeys = 4;
/// What a player might type, and what no name should break: quotes, markup, a format, other scripts, an emoji.
constexpr std::string_view kTyped[] = {"a",  "Micka",     " ",  "\"", "'; --", "<b>",       "{0}",
                                       "%s", "Žluťoučký", "猫", "🐈",  "\t",    "0123456789"};

}

// These events are pushed without a step, so the game takes them with whichever frame the driver
// runs next. The driver has to outlive this object.
RandomInput::~RandomInput() {
    for (const Key key : heldKeys) driver.Push(KeyEvent{key, false});
    for (const int finger : fingers) driver.Push(TouchEvent{finger, TouchPhase::Up, Point()});
    if (mouseHeld) driver.Push(MouseButtonEvent{MouseButton::Left, false});
    if (paused) driver.Push(AppEvent::Resume);
}

void RandomInput::Play(int frames) {
    Scenes& scenes = Use<Scenes>();
    const std::string home = scenes.Active().Name();
    int away = 0;
    while (frames-- > 0) {
        // The upper bound of Int is exclusive, as the picks by container size below also need, so
        // a frame gets 0 to 4 events.
        for (int events = random.Int(0, kMostEventsInAFrame + 1); events > 0; --events) PushOne();
        driver.Step();
        // A player soon finds the way out of a level, to the menu; and back, or the level would hardly be played.
        away = scenes.Active().Name() == home || scenes.IsBusy() ? 0 : away + 1;
        // The scene is loaded again on the 91st frame in a row spent elsewhere, about a second and
        // a half. A busy frame sets the count back to zero, so a change of scene under way is not
        // asked for again.
        if (away > kFramesAway && home != kBootScene) scenes.Load(home);
    }
}

void RandomInput::PushOne() {
    // A game in the background is soon brought back, or little would be played.
    if (paused && random.Chance(0.1f)) {
        paused = false;
        return driver.Push(AppEvent::Resume);
    }
    // The limits are cumulative: 35% keys, 30% touches, 15% pad, 13% mouse, 6.7% typing and 0.3% a
    // pause. A roll of 0.7 passes the first two limits, is below 0.8, and so goes to the pad.
    const float roll = random.Float();
    if (roll < 0.35f) return PressKey();
    if (roll < 0.65f) return Touch();
    if (roll < 0.8f) return PressPad();
    if (roll < 0.93f) return Mouse();
    if (roll < 0.997f) return Type();
    paused = true;
    driver.Push(AppEvent::Pause);
}

void RandomInput::PressKey() {
    // With no key held this presses one, with four held it releases one, and in between it is an
    // even chance.
    if (!heldKeys.empty() && (heldKeys.size() >= kMostHeldKeys || random.Chance(0.5f))) {
        auto held = heldKeys.begin();
        std::advance(held, random.Int(0, static_cast<int>(heldKeys.size())));
        driver.Push(KeyEvent{*held, false});
        heldKeys.erase(held);
        return;
    }
    const auto key = static_cast<Key>(random.Int(0, static_cast<int>(Key::Count)));
    // Going down again while held is what a keyboard's auto-repeat does.
    heldKeys.insert(key);
    driver.Push(KeyEvent{key, true});
}

void RandomInput::PressPad() {
    // This leans on the order of PadControl: buttons first, then the sticks from LeftX, then the
    // triggers from LeftTrigger to the end. Buttons get 0 or 1, sticks -1 to 1, triggers 0 to 1.
    const auto control = static_cast<PadControl>(random.Int(0, static_cast<int>(PadControl::Count)));
    const bool axis = control >= PadControl::LeftX;
    const bool trigger = control >= PadControl::LeftTrigger;
    const float value = !axis ? static_cast<float>(random.Int(0, 2)) : random.Float(trigger ? 0.0f : -1.0f, 1.0f);
    driver.Push(PadEvent{control, value});
}

void RandomInput::Touch() {
    if (fingers.empty() || (fingers.size() < kMostFingers && random.Chance(0.3f))) {
        // A number in use moves on to the next free one: with 2 and 3 down, a draw of 2 ends at 0.
        // The search ends because fewer than four are down here. Numbers 0 to 3 also stay clear of
        // the finger that Driver::Tap uses.
        int finger = random.Int(0, kMostFingers);
        while (fingers.contains(finger)) finger = (finger + 1) % kMostFingers;
        fingers.insert(finger);
        return driver.Push(TouchEvent{finger, TouchPhase::Down, Point()});
    }
    auto held = fingers.begin();
    std::advance(held, random.Int(0, static_cast<int>(fingers.size())));
    const bool lift = random.Chance(0.4f);
    driver.Push(TouchEvent{*held, lift ? TouchPhase::Up : TouchPhase::Move, Point()});
    if (lift) fingers.erase(held);
}

void RandomInput::Mouse() {
    const float roll = random.Float();
    if (roll < 0.6f) return driver.Push(MouseMoveEvent{Point()});
    if (roll < 0.8f) return driver.Push(WheelEvent{random.Float(-3, 3)});
    const auto button = static_cast<MouseButton>(random.Int(0, static_cast<int>(MouseButton::Count)));
    // The left button alternates between down and up, and mouseHeld remembers which comes next.
    const bool down = button != MouseButton::Left || !mouseHeld;
    if (button == MouseButton::Left) mouseHeld = down;
    driver.Push(MouseButtonEvent{button, down});
}

void RandomInput::Type() {
    driver.Push(TextEvent{std::string(random.Pick(kTyped))});
}

Vec2 RandomInput::Point() {
    const Vec2 screen = Use<Ui>().ScreenSize();
    if (random.Chance(0.5f)) {
        // Layout is brought up to date first, since the rectangles are read below. If no button is
        // showing, the point falls back to a random one: on a screen 1280 wide, x then lies
        // between -64 and 1344.
        Use<Ui>().Arrange();
        std::vector<const Widget*> shown;
        for (const Button* button : FindComponents<Button>()) {
            const Widget* widget = button->Owner().Get<Widget>();
            if (widget && widget->IsVisible()) shown.push_back(widget);
        }
        if (!shown.empty()) return random.Pick(shown)->VisibleRect().Center();
    }
    // A little past the edges too, where a finger that slides off ends up.
    return {random.Float(-0.05f, 1.05f) * screen.x, random.Float(-0.05f, 1.05f) * screen.y};
}

}
