#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

/// Components that decide how the meshes below an object are drawn.
namespace game::inline world {

/// Draws the meshes below an object only while the cat is in this one's trigger.
class HideShowRender : public Component {
public:
    static void Describe(Type<HideShowRender>& type);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

private:
    void OnCreate() override { Show(false); }
    void Show(bool value);

    Ref<Object> rendererObject;
    bool shown = true;
};

/// Tells the renderer that meshes never move: those below the listed objects or, with none listed, below its own.
class StaticBatching : public Component {
public:
    static void Describe(Type<StaticBatching>& type);

private:
    void OnCreate() override;

    std::vector<Ref<Object>> gos;
};

/// Keeps its object turned as the camera is.
class SimpleFaceCamera : public Component {
public:
    static void Describe(Type<SimpleFaceCamera>& type);

private:
    void OnLateFrame() override;

    /// Added to the camera's Euler angles.
    Vec3 fixedRotation{0};
};

}
