#pragma once

#include <map>

#include "bake/creatures/marking.h"
#include "engine/core/bitmap.h"

namespace bake::inline creatures {

/// Paints coats and overlays for one creature. Each marking is drawn once, however many textures use it.
class CoatPainter {
public:
    explicit CoatPainter(const Anatomy& anatomy);

    /// Learns a map of names to markings, which must outlive the painter.
    void AddMarkings(const Node& markings);
    /// Lays the colours of each map of markings to colours over the last, starting from transparent.
    Bitmap Paint(std::initializer_list<const Node*> layers);

private:
    const Stencil& StencilFor(const Node& layer);

    const Anatomy& anatomy;
    TexelMap map;
    std::map<std::string, const Node*> markings;
    std::map<const Node*, Stencil> stencils;
};

}
