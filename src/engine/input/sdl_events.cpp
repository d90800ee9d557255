/*
 * Translates SDL's events into the engine's own and pushes them to `Input`, which takes them in at
 * its next `OnInput`. Keys and gamepad controls are matched through SDL's names for them, and
 * those without a counterpart are dropped. Mouse and finger positions are turned into pixels from
 * the bottom left. Each `Pump` first brings SDL's text input in line with the capture state, then
 * drains the queue.
 */
#include "engine/input/sdl_events.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>

namespace engine::inline input {
namespace {

// SDL's axes are signed 16-bit numbers, so -32768 comes out slightly below -1; `Input` clamps it.
constexpr float kAxisRange = 32767.0f;

std::optional<Key> ToKey(SDL_Scancode code) {
    // SDL names this key "Keypad Enter", which the key table does not have.
    if (code == SDL_SCANCODE_KP_ENTER) return Key::Return;
    if (code == SDL_SCANCODE_AC_BACK) // A phone's back button.
        return Key::Escape;
    std::string name = SDL_GetScancodeName(code);
    // SDL writes "Left Shift" where the key table has "LeftShift".
    std::erase(name, ' ');
    return ParseKey(name);
}

void PushKey(Input& input, const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.scancode);
    if (!key) return;
    // Else the Return that closed a text field would, still held, go on to press a button.
    if (event.repeat && !input.IsCapturingText() && !input.Held(*key)) return;
    input.Push(KeyEvent{*key, event.state == SDL_PRESSED});
}

void PushPad(Input& input, const char* name, float value) {
    // SDL gives null for a control it does not know, and a `string_view` must not be made from
    // null.
    if (const std::optional<PadControl> control = ParsePadControl(name ? name : ""))
        input.Push(PadEvent{*control, value});
}

void ReleasePad(Input& input) {
    // A gamepad that is gone sends no more releases, so a button held while it was unplugged would
    // stay pressed.
    for (int control = 0; control < static_cast<int>(PadControl::Count); ++control)
        input.Push(PadEvent{static_cast<PadControl>(control), 0.0f});
}

/// A window's points count from the top left, and are larger than pixels on a dense screen.
void PushMouseAt(Input& input, Uint32 windowId, int x, int y, Vec2 screenSize) {
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // Without a window or a usable size, points are taken as pixels, which also avoids dividing by
    // zero.
    const Vec2 windowSize = width > 0 && height > 0 ? Vec2(width, height) : screenSize;
    // In an 800 by 600 window drawn at 1600 by 1200, the point (100, 150) is flipped to (100, 450)
    // and scaled to (200, 900).
    input.Push(MouseMoveEvent{Vec2(x, windowSize.y - float(y)) * screenSize / windowSize});
}

void PushMouseButton(Input& input, const SDL_MouseButtonEvent& event, Vec2 screenSize) {
    // `Input` places a click at the last mouse position it was given, so the position has to go
    // first.
    PushMouseAt(input, event.windowID, event.x, event.y, screenSize);
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT: return input.Push(MouseButtonEvent{MouseButton::Left, down});
        case SDL_BUTTON_RIGHT: return input.Push(MouseButtonEvent{MouseButton::Right, down});
        case SDL_BUTTON_MIDDLE: return input.Push(MouseButtonEvent{MouseButton::Middle, down});
        default: return;
    }
}

void PushWindow(Input& input, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        input.Push(AppEvent::Pause);
    else if (event.event == SDL_WINDOWEVENT_RESTORED)
        input.Push(AppEvent::Resume);
}

/// Text input brings up the on-screen keyboard and the input method, so it runs only for a text field.
void FollowTextCapture(const Input& input) {
    // Runs on every `Pump`, and so calls on SDL only when the two states differ.
    if (input.IsCapturingText() == bool(SDL_IsTextInputActive())) return;
    if (input.IsCapturingText())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}

SdlEvents::SdlEvents() {
    // `Input` makes a finger of the mouse itself; SDL's imitations would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Failure is only logged, as the keyboard, mouse and touch do not depend on this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Gamepads are not available: {}", SDL_GetError());
}

SdlEvents::~SdlEvents() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::Pump(Input& input, Vec2 screenSize) {
    FollowTextCapture(input);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: PushKey(input, event.key); break;
            // Copies the text into a string, as the next poll overwrites the event.
            case SDL_TEXTINPUT: input.Push(TextEvent{event.text.text}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: PushFinger(input, event, screenSize); break;
            case SDL_MOUSEMOTION:
                PushMouseAt(input, event.motion.windowID, event.motion.x, event.motion.y, screenSize);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: PushMouseButton(input, event.button, screenSize); break;
            case SDL_MOUSEWHEEL: input.Push(WheelEvent{event.wheel.preciseY}); break;
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Here `which` is an instance id, while in the added event above it is a device
                // index, so the two cannot be looked up in the same way.
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                ReleasePad(input);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                PushPad(input, SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button)),
                        event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f);
                break;
            case SDL_CONTROLLERAXISMOTION:
                PushPad(input, SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(event.caxis.axis)),
                        float(event.caxis.value) / kAxisRange);
                break;
            case SDL_WINDOWEVENT: PushWindow(input, event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: input.Push(AppEvent::Pause); break;
            case SDL_APP_DIDENTERFOREGROUND: input.Push(AppEvent::Resume); break;
            case SDL_QUIT: input.Push(AppEvent::Quit); break;
            default: break;
        }
    }
}

void SdlEvents::PushFinger(Input& input, const SDL_Event& event, Vec2 screenSize) {
    // A laptop's touch pad reports fingers too, but they are not places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                             : event.type == SDL_FINGERUP ? TouchPhase::Up
                                                          : TouchPhase::Move;
    // SDL gives a finger's place as fractions of the window from the top left: (0.25, 0.25) on a
    // 1000 by 800 screen becomes (250, 600).
    input.Push(TouchEvent{FingerId(event.tfinger.fingerId, phase == TouchPhase::Up), phase,
                          Vec2(event.tfinger.x, 1.0f - event.tfinger.y) * screenSize});
}

int SdlEvents::FingerId(long long sdlFinger, bool lifted) {
    // Counts up past the ids in use: with 0 and 1 down, lifting 0 makes 0 the next finger's id.
    // Ids are never negative, so none can be `kMouseFinger`.
    int lowestFree = 0;
    while (std::ranges::any_of(fingerIds, [&](const auto& entry) { return entry.second == lowestFree; })) ++lowestFree;
    // A finger that is already known keeps its id, as `try_emplace` leaves an existing entry alone
    // and `lowestFree` goes unused.
    const int id = fingerIds.try_emplace(sdlFinger, lowestFree).first->second;
    // The lift itself still needs the id, so it is copied before the entry is erased.
    if (lifted) fingerIds.erase(sdlFinger);
    return id;
}

}
