#pragma once

#include <optional>

#include "engine/ui/control.h"
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

/// An area that feeds a pair of axes with how far one finger has just been dragged over it.
class ScreenPad : public Control, public IAxes2 {
public:
    static void Describe(Type<ScreenPad>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Holds(int pointer) const { return pointerId == pointer; }

    Vec2 GetAxes() const override;
    bool Touched() const override { return pointerId.has_value(); }

    std::string axesName;
    /// It also takes a finger that went down elsewhere and slides onto it.
    bool swipeIn = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void FollowSwipes();
    void Release();

    /// For each unit of the interface, so that a swipe across the screen does the same in any window.
    float sensitivity = 1;

    std::shared_ptr<Axes2Handler> axes2Handler;
    std::optional<int> pointerId;
    bool swipedIn = false;
    Vec2 lastPointerPosition{0};
    int64_t lastDragFrame = -1;
    Vec2 axes{0};
    Vec2 axesPerTime{0};
};

/// Lets a gamepad's stick stand in for a finger on a pad.
class StickPad : public Component, public IAxes2 {
public:
    static void Describe(Type<StickPad>& type);

    Vec2 GetAxes() const override;
    bool Touched() const override { return Stick() != Vec2(0); }

private:
    void OnCreate() override;
    void OnEnable() override { axes2Handler->AddAxes(*this); }
    void OnDisable() override { axes2Handler->RemoveAxes(*this); }
    Vec2 Stick() const;

    std::string axesName;
    /// Axes of the input map.
    std::string horizontal;
    std::string vertical;
    /// What a second at full tilt adds up to.
    Vec2 speed{1};
    std::shared_ptr<Axes2Handler> axes2Handler;
};

}
