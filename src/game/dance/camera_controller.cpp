/*
 * Jumps its object between the points in a shuffled order, either by a timed chance or because the
 * target has strayed. Play deals the order and lets OnFrame work, and the end or stop of the music
 * halts it.
 */
#include "game/dance/camera_controller.h"

#include "engine/scene/type.h"

namespace game::inline dance {
namespace {

/// Every so many frames it checks whether the target has strayed this far since the last cut.
constexpr int kFramesBetweenChecks = 15;
constexpr float kStrayDistance = 0.6f;

}

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("target", &CameraController::target)
        .Field("points", &CameraController::points)
        .Field("CameraChangePropability", &CameraController::CameraChangePropability)
        .Field("cameraChangeFrequency", &CameraController::cameraChangeFrequency);
}

void CameraController::Play() {
    order = ShuffledCycle(points.size());
    isInitialized = true;
}

void CameraController::Move() {
    if (order.IsEmpty()) return;
    lastChangeTargetPosition = target->Position();
    Owner().SetPosition(points[order.Next()]->Position());
    Owner().LookAt(lastChangeTargetPosition);
}

void CameraController::OnFrame() {
    if (!isInitialized) return;
    timer += Time().delta;
    if (timer > cameraChangeFrequency) {
        if (CameraChangePropability > Utilities::RandomInt(0, 100)) Move();
        // The timer restarts even when the draw fails, so the next chance comes a whole interval
        // later.
        timer = 0;
    }
    const bool checks = Time().frame % kFramesBetweenChecks == 0;
    // The last position starts at minus infinity, so the first check after the start cuts at once.
    if (checks && glm::distance(target->Position(), lastChangeTargetPosition) > kStrayDistance) Move();
}

}
