/*
 * Parses hexadecimal colours and converts between stored and linear values by a plain power curve.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine::inline core {
namespace {

constexpr float kGamma = 2.2f;

}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return {};
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    // "FF000080" gives red from the upper 24 bits and alpha 128 / 255, about 0.5.
    return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}

Color Color::FromLinear(Vec3 linear, float alpha) {
    // Negative light is cut to 0 first, as a fractional power of it would be NaN.
    return FromVec4(Vec4(glm::pow(glm::max(linear, 0.0f), Vec3(1 / kGamma)), alpha));
}

Vec3 Color::Linear() const {
    return glm::pow(Vec3(r, g, b), Vec3(kGamma));
}

}
