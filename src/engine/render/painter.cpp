/*
 * Gathers triangles into shared lists of vertices and indices, and cuts the indices into batches
 * that one draw call each can handle. `Quad` goes through `Triangles`, which either extends the
 * last batch or opens a new one, so the painting order is kept.
 */
#include "engine/render/painter.h"

#include "engine/render/texture.h"

namespace engine::inline render {
namespace {

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->size == b->size : !a && !b;
}

}

void Painter::Triangles(const Texture* texture, std::span<const PaintVertex> corners, std::span<const uint16_t> order) {
    if (order.empty()) return;
    const bool isCoverage = texture && texture->IsCoverageOnly();
    // A batch has one place for a picture and one for coverage. Picture A, coverage F and A again
    // share a batch; a picture B then opens another. The flags are needed because null is itself a
    // picture, plain white.
    const bool fits = !batches.empty() && SameClip(batches.back().clip, clip) &&
                      (isCoverage ? !hasCoverage || batches.back().coverage == texture
                                  : !hasTexture || batches.back().texture == texture);
    if (!fits) {
        batches.push_back({nullptr, nullptr, clip, indices.size(), 0});
        hasTexture = hasCoverage = false;
    }
    Batch& batch = batches.back();
    (isCoverage ? batch.coverage : batch.texture) = texture;
    (isCoverage ? hasCoverage : hasTexture) = true;
    batch.indexCount += order.size();
    // Must run before the corners are added: with 4 vertices already there, 0, 1, 2 become 4, 5,
    // 6.
    for (const uint16_t index : order) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    for (PaintVertex corner : corners) {
        corner.onCoverage = isCoverage ? 1.0f : 0.0f;
        vertices.push_back(corner);
    }
}

void Painter::Quad(const Texture* texture, Rect rect, Color color, Rect uv) {
    // Screen y goes up and texture y goes down, so the bottom corners take the larger `uv.y`.
    const PaintVertex corners[] = {
        {rect.min, {uv.min.x, uv.Max().y}, color},
        {{rect.min.x, rect.Max().y}, uv.min, color},
        {rect.Max(), {uv.Max().x, uv.min.y}, color},
        {{rect.Max().x, rect.min.y}, uv.Max(), color},
    };
    constexpr uint16_t kOrder[] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, corners, kOrder);
}

void Painter::Reset(Vec2 screenSize) {
    size = screenSize;
    clip.reset();
    vertices.clear();
    indices.clear();
    batches.clear();
    hasTexture = hasCoverage = false;
}

}
