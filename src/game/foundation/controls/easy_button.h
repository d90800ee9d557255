#pragma once

#include "engine/ui/control.h"
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

class ScreenPad;

/// An on-screen button that feeds a virtual one. Its shortcut presses it as a finger would.
class EasyButton : public Control, public IButton {
public:
    static void Describe(Type<EasyButton>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool Pressed() const override;
    bool PressedDown() const override;
    bool PressedUp() const override;

private:
    /// When something happened: in which frame, and the time of the first physics step after it.
    struct Moment {
        static Moment Now();
        bool IsNow() const;

        int64_t frame = -1;
        double step = -1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FollowPointer(const PointerEvent& event);

    std::string axisName;
    /// Gets this button's pointer too. The button then follows the finger, within its parent.
    Ref<ScreenPad> pad;

    std::shared_ptr<ButtonHandler> buttonHandler;
    /// It stays down until the last of these lifts.
    std::vector<int> pointers;
    Moment pressedAt;
    Moment releasedAt;
};

}
