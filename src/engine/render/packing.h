#pragma once

#include "engine/core/bitmap.h"

/// How vertices are kept small, in memory and on the graphics card alike.
namespace engine::inline render {

/// Baked light is kept as a share of this much.
inline constexpr float kBrightestLight = 4;

/// Ten bits a side hold a normal to a tenth of a degree, for a third of the memory of floats. As
/// `GL_INT_2_10_10_10_REV` reads it: x in the lowest bits.
uint32_t PackNormal(Vec3 normal);
Vec3 UnpackNormal(uint32_t packed);

/// Square roots, which are kinder to eight bits: the steps are finest in the dark.
Bitmap::Pixel PackRoot(Vec4 value);
Vec4 UnpackRoot(Bitmap::Pixel packed);

}
