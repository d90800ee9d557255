/*
 * Paints by setting textures on materials. A coat goes on the whole body and each cut mesh, while
 * clothes fill two blend slots of the whole body alone.
 */
#include "game/cat/avatar/skin_controller.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace game::inline cat {

void SkinController::Describe(Type<SkinController>& type) {
    type.Field("skinnedMeshRenderer", &SkinController::skinnedMeshRenderer)
        .Field("cutMeshes", &SkinController::cutMeshes)
        .Field("textury", &SkinController::textury)
        .Field("noveTextury", &SkinController::noveTextury)
        .Field("TexturyOblecky", &SkinController::TexturyOblecky)
        .Field("TexturyPonozky", &SkinController::TexturyPonozky);
}

void SkinController::SetMainTexture(const Asset<Texture>& coat) const {
    for (SkinnedMeshRenderer* mesh : BodyMeshes()) mesh->material.texture = coat;
}

void SkinController::SetClothes(int clothes) const {
    Material& material = skinnedMeshRenderer->material;
    // Index 0 empties both slots and reads neither list. Another index is looked up in both, so
    // the lists must run parallel; one out of range throws.
    material.SetTexture("_BlendTex1", clothes == 0 ? Asset<Texture>() : TexturyOblecky.at(clothes));
    material.SetTexture("_BlendTex2", clothes == 0 ? Asset<Texture>() : TexturyPonozky.at(clothes));
}

// Gathered afresh on each call, and the pointers own nothing. The whole body must be set, since it
// is dereferenced without a check.
std::vector<SkinnedMeshRenderer*> SkinController::BodyMeshes() const {
    std::vector<SkinnedMeshRenderer*> meshes{&*skinnedMeshRenderer};
    for (const Ref<SkinnedMeshRenderer>& mesh : cutMeshes) meshes.push_back(&*mesh);
    return meshes;
}

}
