#include "game/cat/avatar/outfit.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/skin_controller.h"

namespace game::inline cat {

void Outfit::Describe(Type<Outfit>& type) {
    type.Field("mesh", &Outfit::mesh).Field("blendShapes", &Outfit::blendShapes);
}

void Outfit::Check() {
    if (!Use<Assets>().Has<Mesh>(mesh)) Report(fmt::format("unknown mesh '{}'", mesh));
}

void Outfit::OnEnable() {
    const SkinController* skin = Owner().GetInParents<SkinController>();
    if (!skin || !Use<Assets>().Has<Mesh>(mesh)) return;
    auto* renderer = Owner().Get<SkinnedMeshRenderer>();
    if (!renderer) renderer = &Owner().Add<SkinnedMeshRenderer>();
    renderer->SetMesh(Asset<Mesh>(mesh));
    // The costume was baked on the same skeleton as the body, so it bends on the same bones in the same order.
    renderer->bones = skin->GetSkinnedMeshRenderer().bones;
    renderer->blendShapes = blendShapes;
    // The body under it casts the shadow, and two would darken the floor.
    renderer->castsShadows = false;
}

void Outfit::OnDisable() {
    if (auto* renderer = Owner().Get<SkinnedMeshRenderer>()) {
        renderer->SetMesh({});
        renderer->bones.clear();
    }
}

}
