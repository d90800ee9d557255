/*
 * Turns each written form of an anchor into four numbers, left, bottom, right and top, and splits
 * those into its two corners. Writing always gives the four numbers, so a name is not kept but the
 * anchor reads back the same.
 */
#include "engine/ui/anchor.h"

namespace engine::inline ui {
namespace {

constexpr std::pair<std::string_view, Vec4> kNamed[] = {
    {"top_left", {0, 1, 0, 1}},    {"top", {0.5f, 1, 0.5f, 1}},          {"top_right", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}},  {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"bottom_left", {0, 0, 0, 0}}, {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom_right", {1, 0, 1, 0}},
    {"top_edge", {0, 1, 1, 1}},    {"across", {0, 0.5f, 1, 0.5f}},       {"bottom_edge", {0, 0, 1, 0}},
    {"left_edge", {0, 0, 0, 1}},   {"upright", {0.5f, 0, 0.5f, 1}},      {"right_edge", {1, 0, 1, 1}},
    {"fill", {0, 0, 1, 1}},
};

Vec4 Sides(const Node& node) {
    // Two numbers are one point, used for both corners: [0.5, 1] becomes 0.5, 1, 0.5, 1, which is
    // also what "top" stands for.
    if (node.Size() == 2) return {node.As<Vec2>(), node.As<Vec2>()};
    if (node.IsList()) return node.As<Vec4>();
    for (const auto& [name, sides] : kNamed) {
        if (name == node.Text()) return sides;
    }
    node.Fail("unknown anchor '{}'", node.Text());
}

}

void Decode(const Node& node, Anchor& anchor) {
    const Vec4 sides = Sides(node);
    anchor = {{sides.x, sides.y}, {sides.z, sides.w}};
}

Node ToNode(const Anchor& anchor) {
    return Vec4(anchor.min, anchor.max);
}

}
