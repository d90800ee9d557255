#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline surfaces {

/// Paints a surface's `layers` over its `svg` or over white, into a square that tiles.
Bitmap PaintLayers(Sources& sources, const Node& surface, int size);

/// Draws an SVG file stretched to this size, over white.
Bitmap DrawSvg(Sources& sources, const std::string& path, int width, int height);

}
