#pragma once

#include "engine/core/bitmap.h"

namespace engine::inline render {

/// A strip of puffy clouds that joins up at its ends, from the horizon at its bottom to high in the sky at its top.
Bitmap PaintClouds();

}
