/*
 * Gives tests a world with input and an interface, and helpers that act as a player would. Show
 * builds a canvas, Named and CenterOf find what is on it, and Send, Tap and Press feed events
 * through the same input queue. An event is followed by a step, so its effect can be checked as
 * soon as the helper returns.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/input/register.h"
#include "engine/scene/find.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "support/test_world.h"

namespace engine {

/// A world with input and an interface, and a player's hands.
class TestUi : public TestWorld {
protected:
    TestUi() {
        RegisterInput(world);
        RegisterUi(world);
    }

    /// Shows a canvas with this list of children.
    void Show(std::string_view children, std::string_view canvas = "{}") {
        Spawn(fmt::format("Canvas: {}\nchildren: {}", canvas, children));
        Step();
    }

    template <class T>
    static T& Named(std::string_view name) {
        // Includes inactive objects, so hidden widgets can be examined too.
        const Ref<Object> object = FindObject(name, Include::Inactive);
        return *Ref<T>(object->Get<T>());
    }
    static Vec2 CenterOf(std::string_view name) { return Named<Widget>(name).ScreenRect().Center(); }

    void Send(const InputEvent& event) {
        Use<Input>().Push(event);
        Step();
    }
    void Tap(Vec2 pixel) {
        // Down and Up fall in separate frames, so a tap lasts two steps.
        for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) Send(TouchEvent{0, phase, pixel});
    }
    void Press(Key key) {
        for (const bool down : {true, false}) Send(KeyEvent{key, down});
    }
};

}
