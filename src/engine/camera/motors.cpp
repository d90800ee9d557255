/*
 * Keeps an orbit's yaw and pitch within limits as view input turns it, and lists the motors'
 * fields.
 */
#include "engine/camera/motors.h"

#include "engine/scene/type.h"

namespace engine::inline camera {

void YawPitchMotor::Describe(Type<YawPitchMotor>& type) {
    type.Field("yaw", &YawPitchMotor::yaw)
        .Field("pitch", &YawPitchMotor::pitch)
        .Field("minPitch", &YawPitchMotor::minPitch)
        .Field("maxPitch", &YawPitchMotor::maxPitch)
        .Field("distance", &YawPitchMotor::distance)
        .Field("height", &YawPitchMotor::height)
        .Field("turnRate", &YawPitchMotor::turnRate);
}

void YawPitchMotor::Steer(Vec2 view) {
    const float middle = (minYaw + maxYaw) / 2;
    const float leeway = (maxYaw - minYaw) / 2;
    // Clamping the offset from the middle lets the limits span 180: with 150 to 210, a yaw of -170
    // is 10 past 180, so it stays and wraps back to -170.
    yaw = DeltaAngle(0, middle + std::clamp(DeltaAngle(middle, yaw + view.x * turnRate.x), -leeway, leeway));
    pitch = std::min(std::max(pitch - view.y * turnRate.y, minPitch), maxPitch);
}

void YawPitchMotor::LimitYaw(float least, float most) {
    minYaw = least;
    maxYaw = most;
    // Steering by nothing pulls the present yaw inside the new limits at once.
    Steer(Vec2(0));
}

void TransitionMotor::Describe(Type<TransitionMotor>& type) {
    type.Field("to", &TransitionMotor::to)
        .Field("transitionTime", &TransitionMotor::transitionTime)
        .Field("zoom", &TransitionMotor::zoom);
}

}
