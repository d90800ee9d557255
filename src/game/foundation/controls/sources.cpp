/*
 * Answers for a virtual button or pair of axes by asking the registered sources anew on each call,
 * so nothing is remembered between frames. The handlers store plain pointers and own nothing, so a
 * source must be removed before it is destroyed.
 */
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

void ButtonHandler::AddButton(const IButton& button) {
    if (std::ranges::count(buttons, &button) == 0) buttons.push_back(&button);
}

bool ButtonHandler::Pressed() const {
    return std::ranges::any_of(buttons, &IButton::Pressed);
}

bool ButtonHandler::PressedDown() const {
    // A source that was already in use blocks a new press. If A is let go just as B goes down,
    // neither PressedDown nor PressedUp reports an edge.
    const auto wasHeld = [](const IButton* button) {
        return !button->PressedDown() && (button->Pressed() || button->PressedUp());
    };
    return std::ranges::any_of(buttons, &IButton::PressedDown) && std::ranges::none_of(buttons, wasHeld);
}

bool ButtonHandler::PressedUp() const {
    const auto staysHeld = [](const IButton* button) { return button->Pressed() && !button->PressedUp(); };
    return std::ranges::any_of(buttons, &IButton::PressedUp) && std::ranges::none_of(buttons, staysHeld);
}

void Axes2Handler::AddAxes(const IAxes2& axes) {
    if (std::ranges::count(axes2group, &axes) == 0) axes2group.push_back(&axes);
}

Vec2 Axes2Handler::GetAxes() const {
    const auto touched = std::ranges::find_if(axes2group, &IAxes2::Touched);
    return touched == axes2group.end() ? Vec2(0) : (*touched)->GetAxes();
}

bool Axes2Handler::Touched() const {
    return std::ranges::any_of(axes2group, &IAxes2::Touched);
}

}
