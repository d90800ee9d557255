#include "engine/ui/button.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {

void Button::Describe(Type<Button>& type) {
    type.Extends<Control>()
        .Field("click", &Button::click)
        .Field("then", &Button::then)
        .Field("sound", &Button::sound)
        .Field("focusable", &Button::focusable)
        .Method("Click", &Button::Click);
}

void Button::Click() {
    Use<Ui>().PlaySound(sound);
    // A method that takes an argument, and is given none by the data, learns which button it was.
    click.Invoke(Ref(Owner()));
    for (const Binding& call : then) call.Invoke(Ref(Owner()));
    clicked.Raise();
}

bool Button::IsOver(const PointerEvent& event) const {
    return pressedRect.Contains(event.position) || GetWidget().Contains(event.position);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (pointer) return;
    pointer = event.id;
    pressedRect = GetWidget().VisibleRect();
    ShowPressed(true);
}

void Button::OnPointerDrag(const PointerEvent& event) {
    if (pointer == event.id) ShowPressed(IsOver(event));
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (pointer != event.id) return;
    pointer.reset();
    ShowPressed(false);
    if (!event.cancelled && IsOver(event)) Click();
}

void Button::OnShortcut(bool down) {
    if (down) OnSubmit();
}

void Button::OnSubmit() {
    ShowTap();
    Click();
}

void Button::OnDisable() {
    pointer.reset();
    Control::OnDisable();
}

}
