#include "game/world/rides/boat_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline world {
namespace {

/// How quickly the boat takes up the stick: an oar's stroke, rather than a jerk.
constexpr float kSmoothing = 30;
/// Degrees a frame at full stick and a sensitivity of one.
constexpr float kTurnRate = 1.5f;
/// A step this long in a frame laps as loudly as the water can.
constexpr float kLoudestStep = 0.03f;

}

void BoatController::Describe(Type<BoatController>& type) {
    type.Field("canControll", &BoatController::canControll)
        .Field("speed", &BoatController::speed)
        .Field("rideSensitivity", &BoatController::rideSensitivity)
        .Field("rotationSensitivity", &BoatController::rotationSensitivity)
        .Field("move", &BoatController::move)
        .Field("input", &BoatController::input)
        .Field("lapping", &BoatController::lapping)
        .Method("Execute", &BoatController::Execute)
        .Method("CancelExecution", &BoatController::CancelExecution);
}

void BoatController::CancelExecution() {
    canControll = false;
    input = move = Vec2(0);
    if (lapping) lapping->Stop();
}

// By the frame, as the other rides go: a fixed step for a given stick.
void BoatController::OnFrame() {
    if (!canControll) return;
    input = InputUtils::Joystick.GetAxes();
    move += (input - move) * Clamp01(Time().delta * kSmoothing);

    Owner().Rotate(kUp, rotationSensitivity * move.x * kTurnRate);
    const float stroke = move.y > 0 ? move.y * speed * rideSensitivity : 0;
    // Level, however the water rocks it.
    const Vec3 ahead = Normalized(Vec3(Owner().Forward().x, 0, Owner().Forward().z));
    Owner().SetPosition(Owner().Position() + ahead * stroke);
    if (!lapping) return;
    lapping->volume = Clamp01(stroke / kLoudestStep);
    if (!lapping->IsPlaying()) lapping->Play();
}

}
