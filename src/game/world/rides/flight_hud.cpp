/*
 * Places two marks on the screen in each late frame, from the points that the flight controller
 * reports for the nose and the aim. Without a controller or its camera nothing is moved.
 */
#include "game/world/rides/flight_hud.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"
#include "game/world/rides/flight_controller.h"

namespace game::inline world {
namespace {

/// What is nearer than this, or behind, gets no mark.
constexpr float kNearest = 1;

}

void Hud::Describe(Type<Hud>& type) {
    type.Field("mouseFlight", &Hud::mouseFlight).Field("boresight", &Hud::boresight).Field("mousePos", &Hud::mousePos);
}

void Hud::OnCreate() {
    if (!mouseFlight) {
        LogError("{}: Hud - Mouse Flight Controller not assigned!", Owner().Name());
    } else if (!mouseFlight->Cam()) {
        LogError("{}: Hud - No camera found on assigned Mouse Flight Controller!", Owner().Name());
    }
}

void Hud::OnLateFrame() {
    if (!mouseFlight || !mouseFlight->Cam()) return;
    Mark(boresight.Get(), mouseFlight->BoresightPos());
    Mark(mousePos.Get(), mouseFlight->MouseAimPos());
}

void Hud::Mark(Widget* mark, Vec3 point) const {
    if (!mark) return;
    const Vec3 screen = mouseFlight->Cam()->WorldToScreen(point);
    // The depth decides whether the mark shows at all, and a point at exactly `kNearest` is
    // hidden. A hidden mark keeps its old place until its point comes into view again.
    mark->Owner().SetActive(screen.z > kNearest);
    if (screen.z > kNearest) mark->CenterOn(Vec2(screen));
}

}
