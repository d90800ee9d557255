/*
 * Packs normals into signed ten-bit steps and colours into bytes of square roots, and unpacks
 * both.
 */
#include "engine/render/packing.h"

#include <algorithm>
#include <cmath>

namespace engine::inline render {
namespace {

constexpr float kLargestStep = 511;

}

uint32_t PackNormal(Vec3 normal) {
    const auto side = [&](float value, int shift) {
        const auto step = static_cast<int32_t>(std::round(std::clamp(value, -1.0f, 1.0f) * kLargestStep));
        // The mask cuts off the sign bits above the tenth, which would spill into the next side:
        // -1 becomes -511, kept as 0x201.
        return (static_cast<uint32_t>(step) & 0x3ffu) << shift;
    };
    return side(normal.x, 0) | side(normal.y, 10) | side(normal.z, 20);
}

Vec3 UnpackNormal(uint32_t packed) {
    const auto side = [&](int shift) {
        // Ten bits with their sign, moved to the top of a signed word and back.
        const auto step = static_cast<int32_t>(packed << (22 - shift)) >> 22;
        return static_cast<float>(step) / kLargestStep;
    };
    // Rounding each side alone changes the length a little.
    return Normalized(Vec3(side(0), side(10), side(20)));
}

Bitmap::Pixel PackRoot(Vec4 value) {
    // Negative values have no real root, so they count as 0. Alpha is kept without a root.
    return Bitmap::ToPixel(Color::FromVec4(Vec4(glm::sqrt(glm::max(Vec3(value), 0.0f)), value.a)));
}

Vec4 UnpackRoot(Bitmap::Pixel packed) {
    const Vec4 root = Vec4(packed) / 255.0f;
    return {Vec3(root) * Vec3(root), root.a};
}

}
