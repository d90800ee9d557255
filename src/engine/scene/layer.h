#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine::inline scene {

/// One of the 32 layers of assets/settings/layers.yaml. Cameras and physics choose objects by them.
struct Layer {
    /// Throws if there is no such layer.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    uint8_t index = 0;
};

/// A set of layers; all of them, unless it is told otherwise.
struct LayerMask {
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Only(Layer layer) { return None().With(layer); }

    constexpr LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }
    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }

    uint32_t bits = ~0u;
};

void Decode(const Node& node, Layer& layer);
/// A list of layers, or `{except: [...]}`.
void Decode(const Node& node, LayerMask& mask);

/// The tags and layers that content may use, so that a misspelt one is caught where it is written.
struct Vocabulary {
    std::vector<std::string> tags;
    std::vector<std::string> layers;
};

}
