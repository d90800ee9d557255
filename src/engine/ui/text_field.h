#pragma once

#include "engine/core/signal.h"
#include "engine/input/controls.h"
#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace engine::inline ui {

class Label;

/// One line of text that the player types. While it is being edited, keys are not game keys.
class TextField : public Control {
public:
    static void Describe(Type<TextField>& type);

    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return editing; }

    void OnPointerUp(const PointerEvent& event) override;
    void OnSubmit() override { BeginEditing(); }
    bool KeepsDrags() const override { return false; }
    bool TakesFocus() const override { return true; }

    /// Setting it tells nobody.
    std::string text;
    /// In characters.
    int maxLength = 24;
    /// Called with the text after each change that the player makes.
    Binding change;
    Signal<const std::string&> changed;
    /// Called with the text when the player presses Return.
    Binding submit;
    Signal<const std::string&> submitted;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    bool IsLeft() const;
    void Insert(const std::string& typed);
    void Press(Key key);
    void Change(const std::u32string& characters);

    /// Anchored on the left of a parent that clips, within which it slides to keep the caret in view.
    Ref<Label> label;
    Ref<Widget> caret;
    /// Shown while it is empty.
    Ref<Object> placeholder;
    bool editing = false;
    /// The number of characters before the caret.
    size_t cursor = 0;
    double lastTyped = 0;
};

}
