/*
 * Paints a creature's texture from named markings. AddMarkings records where each marking's recipe
 * is, StencilFor draws a marking as a coverage mask the first time it is asked for, and Paint lays
 * the layers' colours through those masks in order. Colours are worked out for each texel of the
 * map and spread to the pixels at the end.
 */
#include "bake/creatures/coat_painter.h"

namespace bake::inline creatures {

CoatPainter::CoatPainter(const Anatomy& anatomy)
    : anatomy(anatomy), map(MapTexels(anatomy.surface, anatomy.textureSize)) {}

void CoatPainter::AddMarkings(const Node& named) {
    // Keeps pointers, so the nodes must outlive the painter. A later marking replaces an earlier
    // one of the same name.
    for (const Node& marking : named.RequireMap()) markings[marking.Key()] = &marking;
}

const Stencil& CoatPainter::StencilFor(const Node& layer) {
    const auto marking = markings.find(layer.Key());
    if (marking == markings.end()) layer.Fail("there is no marking '{}'", layer.Key());
    // Keyed by the marking's node, not its name, so a replaced marking does not pick up the old
    // one's stencil.
    Stencil& stencil = stencils[marking->second];
    if (stencil.empty()) stencil = DrawMarking(*marking->second, anatomy, map);
    return stencil;
}

Bitmap CoatPainter::Paint(std::initializer_list<const Node*> layers) {
    std::vector<Vec4> colors(map.texels.size(), Vec4(0));
    for (const Node* group : layers) {
        for (const Node& layer : group->RequireMap()) {
            const Stencil& stencil = StencilFor(layer);
            const Vec4 paint = layer.As<Color>().ToVec4();
            for (size_t texel = 0; texel < colors.size(); ++texel) {
                if (stencil[texel] == 0) continue;
                const float cover = paint.a * float(stencil[texel]) / 255;
                const float alpha = glm::mix(colors[texel].a, 1.0f, cover);
                // Dividing by the new alpha keeps the blank's black out of the colour: a cover of
                // 0.5 on nothing gives the pure paint at alpha 0.5. The same cover over alpha 0.5
                // gives alpha 0.75 and two thirds of the new paint.
                if (alpha > 0) colors[texel] = Vec4(glm::mix(Vec3(colors[texel]), Vec3(paint), cover / alpha), alpha);
            }
        }
    }
    Bitmap bitmap(map.size, map.size);
    for (size_t pixel = 0; pixel < bitmap.pixels.size(); ++pixel) {
        // Each pixel takes the colour of the texel that the map names for it, so pixels with no
        // texel of their own are filled too.
        bitmap.pixels[pixel] = Bitmap::ToPixel(Color::FromVec4(colors[map.nearest[pixel]]));
    }
    return bitmap;
}

}
