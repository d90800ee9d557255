/*
 * Three small components that act on drawing: one switches meshes on and off by trigger, one marks
 * them static once at creation, one copies the camera's turn in the late frame step. They share no
 * state.
 */
#include "game/world/display/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace game::inline world {

void HideShowRender::Describe(Type<HideShowRender>& type) {
    type.Field("RendererOBject", &HideShowRender::rendererObject);
}

void HideShowRender::OnTriggerStay(Collider& other) {
    if (other.Owner().HasTag("Player")) Show(true);
}

void HideShowRender::OnTriggerLeave(Collider& other) {
    if (other.Owner().HasTag("Player")) Show(false);
}

void HideShowRender::Show(bool value) {
    // Staying in a trigger reports again and again, so an unchanged value returns before the
    // search through the children. `shown` starts true, which lets the first Show(false) from
    // OnCreate through to hide the meshes.
    if (std::exchange(shown, value) == value) return;
    for (MeshRenderer* mesh : rendererObject->GetAllInChildren<MeshRenderer>(Include::Inactive))
        mesh->SetEnabled(value);
}

void StaticBatching::Describe(Type<StaticBatching>& type) {
    type.Field("gos", &StaticBatching::gos);
}

void StaticBatching::OnCreate() {
    for (const Ref<Object>& object : gos.empty() ? std::vector<Ref<Object>>{Owner()} : gos) {
        for (MeshRenderer* mesh : object->GetAllInChildren<MeshRenderer>()) mesh->isStatic = true;
    }
}

void SimpleFaceCamera::Describe(Type<SimpleFaceCamera>& type) {
    type.Field("fixedRotation", &SimpleFaceCamera::fixedRotation);
}

void SimpleFaceCamera::OnLateFrame() {
    if (const Camera* camera = Camera::Main()) {
        Owner().SetRotation(FromEuler(ToEuler(camera->Owner().Rotation()) + fixedRotation));
    }
}

}
