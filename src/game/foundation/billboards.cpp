/*
 * Turns objects towards the view in two ways. Billboard copies the camera rig's rotation to a
 * container each frame, once a delayed Initialize has built it; BillboardLaub turns its own object
 * towards the camera's position.
 */
#include "game/foundation/billboards.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_prefabs.h"

namespace game::inline foundation {
namespace {

constexpr float kBillboardDelay = 2;

}

void Billboard::OnStart() {
    After(kBillboardDelay, &Billboard::Initialize);
}

void Billboard::Initialize() {
    cameraRig = GameController::Instance()->GetScenePrefabs().GetCameraRig();
    if (!cameraRig) return;
    Object& object = Owner();
    // The container takes the object's parent and position but starts unrotated, and only then
    // adopts the object.
    myContainer = &CreateObject("Billboard_" + object.Name(),
                                {.parent = object.Parent(), .position = object.Position(), .rotation = kNoRotation});
    object.SetParent(myContainer);
}

void Billboard::OnFrame() {
    if (cameraRig && myContainer) myContainer->SetRotation(cameraRig->Rotation());
}

void BillboardLaub::OnStart() {
    Object* rig = FindByTag("CameraRig");
    if (const Camera* camera = rig ? rig->GetInChildren<Camera>() : nullptr) mainCamTransform = &camera->Owner();
}

void BillboardLaub::OnFrame() {
    if (!mainCamTransform) return;
    const Vec3 position = Owner().Position();
    const Vec3 eye = mainCamTransform->Position();
    const bool inFront = mainCamTransform->ToLocal(position).z >= 0;
    // The target is at the object's own height, so it never tilts up or down.
    if (inFront) Owner().LookAt({eye.x, position.y, eye.z});
    if (auto* renderer = Get<MeshRenderer>()) renderer->SetEnabled(inFront);
}

}
