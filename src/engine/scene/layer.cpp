/*
 * Resolves layer names to their positions in the Vocabulary's list, so the order of that list
 * decides every index and mask bit.
 */
#include "engine/scene/layer.h"

#include "engine/scene/use.h"

namespace engine::inline scene {
namespace {

Layer FindLayer(std::string_view name, Location where) {
    const auto& layers = Use<Vocabulary>().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw ContentError(where, fmt::format("unknown layer '{}'", name));
    return {static_cast<uint8_t>(found - layers.begin())};
}

}

Layer Layer::Named(std::string_view name) {
    return FindLayer(name, {});
}

const std::string& Layer::Name() const {
    return Use<Vocabulary>().layers.at(index);
}

void Decode(const Node& node, Layer& layer) {
    layer = FindLayer(node.Text(), node.Where());
}

void Decode(const Node& node, LayerMask& mask) {
    if (node.IsMap()) {
        // The excepted layers are decoded as a mask of their own and inverted: indexes 0 and 2
        // give the bits 101, and the result has every bit but those two.
        mask.bits = ~node["except"].As<LayerMask>().bits;
        return;
    }
    mask = LayerMask::None();
    for (const Layer layer : node.As<std::vector<Layer>>()) mask = mask.With(layer);
}

}
