#pragma once

#include "engine/camera/boom.h"
#include "engine/camera/motors.h"
#include "engine/scene/system.h"

namespace engine::inline render {
class Camera;
}

namespace engine::inline camera {

class CameraInput;

/// Moves its object, a camera rig, round an anchor by one of the motors under it.
class CameraController : public Component {
public:
    static void Describe(Type<CameraController>& type);

    CameraMotor* ActiveMotor() const { return transition ? static_cast<CameraMotor*>(transition) : motor; }
    /// The yaw-pitch motor that is active, or is being eased into.
    YawPitchMotor* Orbit() const { return motor; }
    /// Nothing if there is no motor of this name and kind.
    template <class Motor>
    Motor* GetMotor(std::string_view name) const {
        const Object* object = Owner().Find(name);
        return object ? object->Get<Motor>() : nullptr;
    }
    /// Cuts to a motor.
    void ActivateMotor(YawPitchMotor& next);
    void ActivateMotor(TransitionMotor& next);

    /// Runs once a frame, when everything else has moved.
    void Follow();

    Ref<Object> anchor;
    Ref<Camera> camera;

private:
    void OnEnable() override;
    Framing CurrentFraming() const;

    Ref<CameraInput> input;
    Ref<YawPitchMotor> motor;
    Boom boom;
    /// The subject's layer, which is not drawn while the camera is forced so near that it would be inside it.
    Layer subjectLayer;
    float subjectRadius = 0.3f;

    Ref<TransitionMotor> transition;
    /// How the framing differed from its motor's as the transition began.
    Framing departure;
    float transitionAge = 0;
};

/// Gives every running controller its turn just before the frame is drawn and heard.
class CameraRigs : public System {
public:
    void Enlist(CameraController& controller);
    void OnPresent() override;

private:
    std::vector<Ref<CameraController>> controllers;
};

}
