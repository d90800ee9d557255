#pragma once

#include <array>

#include "engine/core/model_data.h"
#include "engine/core/node.h"
#include "engine/scene/asset.h"

namespace engine::inline scene {
template <class T>
class Type;
}

namespace engine::inline render {

class Texture;

/// How a surface looks. Each renderer holds its own by value; as an asset it is a YAML file of these fields.
struct Material {
    using Blend = MaterialData::Blend;

    static void Describe(Type<Material>& type);
    /// Materials named "water" and "whiskers" get what those need.
    static Material From(const MaterialData& data);

    /// Sets "_MainTex", "_BlendTex1" or "_BlendTex2".
    void SetTexture(std::string_view name, Asset<Texture> value);
    bool IsTranslucent() const { return blend >= Blend::Transparent || color.a < 1 || water || minWidth > 0; }
    bool operator==(const Material&) const = default;

    Color color;
    Asset<Texture> texture;
    /// Laid over `texture` by their alpha, the second on top: clothes and socks.
    Asset<Texture> blendTex1;
    Asset<Texture> blendTex2;
    /// In linear RGB, times the surface's colour.
    Vec3 emission{0};
    float gloss = 0;
    float rim = 0;
    /// Tubes as thin as a whisker are drawn at least this many pixels wide.
    float minWidth = 0;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    /// It ripples and mirrors the sky.
    bool water = false;
};

constexpr auto EnumNames(Material::Blend) {
    return std::array{"opaque", "cutout", "transparent", "additive"};
}

/// In place of its fields, a material may be the path of a material asset.
void Decode(const Node& node, Material& material);

}
