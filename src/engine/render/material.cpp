/*
 * Fills in materials from model data, from texture names and from shared assets, and lists the
 * fields by name for `Type`.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace engine::inline render {
namespace {

constexpr float kWhiskerPixels = 1.3f;

}

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("blendTex1", &Material::blendTex1)
        .Field("blendTex2", &Material::blendTex2)
        .Field("emission", &Material::emission)
        .Field("gloss", &Material::gloss)
        .Field("rim", &Material::rim)
        .Field("minWidth", &Material::minWidth)
        .Field("blend", &Material::blend)
        .Field("unlit", &Material::unlit)
        .Field("twoSided", &Material::twoSided)
        .Field("water", &Material::water);
}

// The names have to match exactly. Whiskers get a `minWidth` above zero, and water its flag;
// either makes `IsTranslucent` true even if the blend is opaque. The two blend textures stay
// empty.
Material Material::From(const MaterialData& data) {
    return {
        .color = data.color,
        .texture = data.texture,
        .emission = data.emission,
        .gloss = data.gloss,
        .rim = data.rim,
        .minWidth = data.name == "whiskers" ? kWhiskerPixels : 0,
        .blend = data.blend,
        .unlit = data.unlit,
        .twoSided = data.twoSided,
        .water = data.name == "water",
    };
}

// An unknown name throws before anything is changed.
void Material::SetTexture(std::string_view name, Asset<Texture> value) {
    if (name == "_MainTex") {
        texture = std::move(value);
    } else if (name == "_BlendTex1") {
        blendTex1 = std::move(value);
    } else if (name == "_BlendTex2") {
        blendTex2 = std::move(value);
    } else {
        throw std::invalid_argument(fmt::format("a material has no texture '{}'", name));
    }
}

// Copies the asset's fields, so later changes to this material leave the shared one alone. If the
// node gives no asset, the material stays as it was.
void Decode(const Node& node, Material& material) {
    if (const auto shared = ReadAs<Asset<Material>>(node)) material = *shared;
}

}
