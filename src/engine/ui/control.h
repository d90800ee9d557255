#pragma once

#include "engine/core/node.h"
#include "engine/scene/component.h"

namespace engine::inline ui {

class Widget;

/// A finger, the mouse, or a shortcut standing in for one.
struct PointerEvent {
    static constexpr int kShortcut = -200;

    int id = 0;
    /// In pixels from the bottom left of the screen.
    Vec2 position{0};
    /// For a release: the pointer was taken away, rather than lifted.
    bool cancelled = false;
};

/// Names of buttons in the input map: one, or a list.
struct Shortcuts {
    std::vector<std::string> names;
};

void Decode(const Node& node, Shortcuts& shortcuts);

/// Takes the presses on its object's widget. A pointer that went down on it is its own until it lifts, wherever it
/// goes, and several may be down at once. Derive from it for anything that the player touches.
class Control : public Component {
public:
    static void Describe(Type<Control>& type);

    Widget& GetWidget() const;
    bool IsUsable() const { return IsRunning() && interactable; }
    void Check() override;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// One of its shortcuts went down or up. Unless overridden, that is a finger on its centre.
    virtual void OnShortcut(bool down);
    /// It keeps a drag that a scroll view round it would otherwise take over.
    virtual bool KeepsDrags() const { return true; }

    virtual bool TakesFocus() const { return false; }
    /// The player confirmed while it had the focus.
    virtual void OnSubmit() {}
    /// A direction was pressed while it had the focus. Returns true to keep the focus from moving on.
    virtual bool OnNudge(Vec2 /*direction*/) { return false; }

    /// When false it still covers what is behind it, and does nothing.
    bool interactable = true;
    /// Keys and gamepad buttons that press it while it is shown and not behind a modal widget.
    Shortcuts shortcut;
    /// It gets the focus when its screen opens.
    bool focusFirst = false;

protected:
    /// Squashes the widget, and lets it spring back.
    void ShowPressed(bool down) { looksPressed = down; }
    /// The same for a press that has no duration.
    void ShowTap();
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool looksPressed = false;
    float squashSpeed = 0;
};

}
