#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine::inline core {

/// A colour as people write it: sRGB from 0 to 1, with straight alpha. Light is added up in `Linear` values.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// From "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);
    static Color FromLinear(Vec3 linear, float alpha = 1);
    static Color FromVec4(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

    Vec3 Linear() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

}
