#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Widget;
}

namespace game::inline world {

class MouseFlightController;

/// The marks over the flight view: a ring where the nose points, and a dot where the player aims.
class Hud : public Component {
public:
    static void Describe(Type<Hud>& type);

    void SetReferenceMouseFlight(MouseFlightController& controller) { mouseFlight = &controller; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Mark(Widget* mark, Vec3 point) const;

    Ref<MouseFlightController> mouseFlight;
    Ref<Widget> boresight;
    Ref<Widget> mousePos;
};

}
