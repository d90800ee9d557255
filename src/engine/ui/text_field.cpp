/*
 * Edits a line of text while it captures the keyboard. OnFrame feeds what was typed to Press and
 * Insert, which pass their edits to Change, where listeners hear of them; OnLateFrame then shows
 * the result. The text is UTF-8 but the cursor counts characters, so an edit decodes the text,
 * alters it and encodes it again.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {

void TextField::Describe(Type<TextField>& type) {
    type.Extends<Control>()
        .Field("text", &TextField::text)
        .Field("maxLength", &TextField::maxLength)
        .Field("change", &TextField::change)
        .Field("submit", &TextField::submit)
        .Field("label", &TextField::label)
        .Field("caret", &TextField::caret)
        .Field("placeholder", &TextField::placeholder)
        .Method("BeginEditing", &TextField::BeginEditing);
}

void TextField::BeginEditing() {
    editing = true;
    cursor = FromUtf8(text).size();
    // Restarts the caret's blinking, and keeps IsLeft from taking the press that began the editing
    // for one that ends it.
    lastTyped = Time().realNow;
    Use<Input>().CaptureText(true);
}

void TextField::EndEditing() {
    if (std::exchange(editing, false)) Use<Input>().CaptureText(false);
}

void TextField::OnPointerUp(const PointerEvent& event) {
    if (!event.cancelled) BeginEditing();
}

void TextField::OnDisable() {
    EndEditing();
    Control::OnDisable();
}

bool TextField::IsLeft() const {
    const Input& input = Use<Input>();
    const auto pressesElsewhere = [&](const TouchEvent& touch) {
        return touch.phase == TouchPhase::Down && !GetWidget().Contains(touch.position);
    };
    const bool justBegun = lastTyped == Time().realNow;
    return !justBegun && (std::ranges::any_of(input.Touches(), pressesElsewhere) || input.ButtonDown("Cancel") ||
                          input.ButtonDown("Submit"));
}

void TextField::OnFrame() {
    if (!editing) return;
    if (IsLeft()) return EndEditing();
    const std::span<const Typing> typed = Use<Input>().Typed();
    // Copied, since Press and Insert run callbacks and may lead to CaptureText while the loop is
    // still under way.
    for (const Typing& typing : std::vector(typed.begin(), typed.end())) {
        if (!editing) break;
        // A listener may have set a shorter text, and inserting or erasing past its end would
        // throw.
        cursor = std::min(cursor, FromUtf8(text).size());
        lastTyped = Time().realNow;
        std::holds_alternative<Key>(typing) ? Press(std::get<Key>(typing)) : Insert(std::get<std::string>(typing));
    }
}

void TextField::Insert(const std::string& typed) {
    std::u32string characters = FromUtf8(text);
    for (const char32_t character : FromUtf8(typed)) {
        if (character >= U' ' && std::ssize(characters) < maxLength) characters.insert(cursor++, 1, character);
    }
    Change(characters);
}

void TextField::Press(Key key) {
    std::u32string characters = FromUtf8(text);
    if (key == Key::Left && cursor > 0) --cursor;
    if (key == Key::Right && cursor < characters.size()) ++cursor;
    if (key == Key::Home) cursor = 0;
    if (key == Key::End) cursor = characters.size();
    if (key == Key::Backspace && cursor > 0) Change(characters.erase(--cursor, 1));
    if (key == Key::Delete) Change(characters.erase(cursor, 1));
    // Editing ends before the callbacks run, so that a handler can begin it again.
    if (key == Key::Return || key == Key::Escape) EndEditing();
    if (key == Key::Return) {
        // Copied so that both calls pass on what was entered, even if the first handler clears the
        // text.
        const std::string entered = text;
        submit.Invoke(entered);
        submitted.Raise(entered);
    }
}

void TextField::Change(const std::u32string& characters) {
    const std::string typed = ToUtf8(characters);
    if (std::exchange(text, typed) == typed) return;
    change.Invoke(typed);
    changed.Raise(typed);
}

void TextField::OnLateFrame() {
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
    Widget& line = *label->Get<Widget>();
    const float distance = editing ? label->DistanceTo(cursor) : 0;
    const float room = line.Parent()->Size().x - caret->size.x;
    // With room for 198, a caret at 250 moves the line by -52 and so stands at 198; one at 50
    // moves nothing.
    line.offset.x = editing ? std::min(0.0f, room - distance) : 0;
    caret->offset.x = line.offset.x + distance;
    // Visible for the first 0.6 of each second since the last key, so it stays lit during typing.
    caret->opacity = editing && std::fmod(Time().realNow - lastTyped, 1.0) < 0.6;
}

}
