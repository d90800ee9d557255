#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::inline core {

/// A picture in memory: 8-bit sRGB with straight alpha, rows from the top.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Throws a `ContentError` if the file is not a picture.
    static Bitmap Load(const std::filesystem::path& file);
    std::string ToPng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Color Get(int x, int y) const { return Color::FromVec4(Vec4(At(x, y)) / 255.0f); }
    void Set(int x, int y, Color color) { At(x, y) = ToPixel(color); }
    static Pixel ToPixel(Color color) { return Pixel(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}
