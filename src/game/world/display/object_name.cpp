/*
 * Looks up its label and the rig's camera once at the start, then in each late frame either turns
 * the object to the camera or places the label on the screen. A null `camera` switches all of this
 * off, which is how it stays idle in multiplayer.
 */
#include "game/world/display/object_name.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {
namespace {

constexpr float kNearDistance = 4;
constexpr float kSamePlace = 0.001f;

}

void ObjectName::Describe(Type<ObjectName>& type) {
    type.Field("isWorldSpace", &ObjectName::isWorldSpace)
        .Field("owner", &ObjectName::labelled)
        .Field("offsetY", &ObjectName::offsetY)
        .Field("color", &ObjectName::color);
}

// Not in `OnCreate`: a level gets its camera rig only once its own objects have been created.
void ObjectName::OnStart() {
    if (IsMultiplayer()) return;
    text = Owner().GetInChildren<Label>();
    if (text) colorDefault = text->color;
    if (Object* rig = FindByTag("CameraRig")) camera = rig->GetInChildren<Camera>(Include::Inactive);
}

void ObjectName::OnLateFrame() {
    if (!camera) return;
    if (!isWorldSpace) return FollowOnScreen();
    const Vec3 eye = camera->Owner().Position();
    // From the very same spot there is no direction to turn to.
    if (glm::distance(eye, Owner().Position()) > kSamePlace) Owner().LookAt(eye);
}

void ObjectName::FollowOnScreen() {
    if (!labelled) return text->SetEnabled(false);
    const Vec3 onScreen = camera->WorldToScreen(labelled->Position() + kUp * offsetY);
    text->SetEnabled(onScreen.z > 0);
    Ref(Get<Widget>())->CenterOn(Vec2(onScreen));

    const Vec3 away = labelled->Position() - camera->Owner().Position();
    // Height is left out: something 3 m away along the ground and 10 m up is still near, as 3 is
    // below 4.
    text->color = glm::length(Vec2(away.x, away.z)) < kNearDistance ? color : colorDefault;
}

}
