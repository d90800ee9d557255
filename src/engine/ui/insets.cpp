#include "engine/ui/insets.h"

namespace engine::inline ui {

void Decode(const Node& node, Insets& insets) {
    if (node.Size() == 2) {
        insets.low = insets.high = node.As<Vec2>();
        return;
    }
    const auto sides = node.As<Vec4>();
    insets = {{sides.x, sides.y}, {sides.z, sides.w}};
}

Node ToNode(const Insets& insets) {
    return Vec4(insets.low, insets.high);
}

}
