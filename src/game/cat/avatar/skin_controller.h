#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class SkinnedMeshRenderer;
class Texture;
}

namespace game::inline cat {

/// Holds the coats and the clothes, and paints them on the body and on the cut bodies that stand in for it.
class SkinController : public Component {
public:
    using Textures = std::vector<Asset<Texture>>;

    static void Describe(Type<SkinController>& type);

    void SetMainTexture(const Asset<Texture>& coat) const;
    /// By its index in `TexturyOblecky`; 0 is none.
    void SetClothes(int clothes) const;

    SkinnedMeshRenderer& GetSkinnedMeshRenderer() const { return *skinnedMeshRenderer; }
    /// The whole body, then the cut ones.
    std::vector<SkinnedMeshRenderer*> BodyMeshes() const;

    /// Textures: the coats of cat type 0.
    Textures textury;
    /// New textures: the coats of the other cat types.
    Textures noveTextury;
    /// The textures of the clothes, and of the socks that go with each.
    Textures TexturyOblecky, TexturyPonozky;

private:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<Ref<SkinnedMeshRenderer>> cutMeshes;
};

}
