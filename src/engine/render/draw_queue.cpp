/*
 * Collects visible pieces of surfaces and writes them out as instanced draw calls. Add culls and
 * simplifies each cluster, storing the pieces in one shared array and an entry that refers to them
 * by index. NearestFirst or FarthestFirst then sorts the entries, groups copies and has Emit
 * append each group to the list, after which the queue is empty again.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/material.h"
#include "engine/render/surface.h"

namespace engine::inline render {
namespace {

/// Copies share the nearest one's detail unless that is this many levels finer than they need.
constexpr int kLevelsShared = 2;

// A negative determinant means that the matrix turns triangles inside out, which reverses their
// winding.
bool IsMirrored(const Mat4& world) {
    return glm::determinant(Mat3(world)) < 0;
}

Rect United(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

// Add divides by this to turn an error in metres into the surface's own units; the tiny minimum
// keeps that from being a division by 0.
float LargestScale(const Mat4& world) {
    return std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])), 1e-6f});
}

}

void DrawQueue::Add(const Drawable& drawable, const Gaze& gaze) {
    const std::span clusters = drawable.surface->Clusters();
    const float scale = LargestScale(drawable.world);
    // The level kept here is that of the last visible cluster. It is compared only between
    // surfaces of a single cluster, for which it is exact.
    Entry entry{drawable, kInfinity, 0, pieces.size(), 0};
    for (const Surface::Cluster& cluster : clusters) {
        const Bounds box = clusters.size() == 1 ? drawable.bounds : cluster.bounds.Transformed(drawable.world);
        if (!gaze.sees(box)) continue;
        // Strands are widened to stay in sight, so they must not be simplified away.
        entry.level = drawable.material->minWidth > 0 ? 0 : Surface::LevelFor(gaze.ErrorAt(box) / scale);
        const Rect window = gaze.window ? gaze.window(box) : Run{}.window;
        const Piece piece{gaze.Distance(box), drawable.surface->Indices(cluster, entry.level), box, window};
        if (piece.indices.empty()) continue;
        pieces.push_back(piece);
        entry.distance = std::min(entry.distance, piece.distance);
        ++entry.pieceCount;
    }
    if (entry.pieceCount == 0) return;
    // Sorts only this entry's pieces, which are the last in the array; those of earlier entries
    // stay where their indices say.
    std::ranges::sort(std::span(pieces).subspan(entry.firstPiece), {}, &Piece::distance);
    entries.push_back(entry);
}

// Posed surfaces are excluded because a draw has room for only one set of posed vertices.
// Materials are compared by value, so equal ones at different addresses still match.
bool DrawQueue::AreCopies(const Entry& first, const Entry& other) {
    const Drawable& a = first.drawable;
    const Drawable& b = other.drawable;
    return a.surface == b.surface && a.surface->Clusters().size() == 1 && !a.posed && !b.posed &&
           std::abs(other.level - first.level) <= kLevelsShared && a.isStatic == b.isStatic &&
           IsMirrored(a.world) == IsMirrored(b.world) && *a.material == *b.material;
}

void DrawQueue::NearestFirst(DrawList& list) {
    list.Clear();
    std::ranges::stable_sort(entries, {}, &Entry::distance);
    for (auto first = entries.begin(); first != entries.end();) {
        auto last = first + 1;
        for (auto other = last; other != entries.end(); ++other) {
            // Swapping pulls copies up behind the first but may disorder the rest: A B C A becomes
            // A A C B. That is acceptable for solid things, whose order only saves work.
            if (AreCopies(*first, *other)) std::iter_swap(last++, other);
        }
        Emit({first, last}, list);
        first = last;
    }
    entries.clear();
    pieces.clear();
}

void DrawQueue::FarthestFirst(DrawList& list) {
    list.Clear();
    std::ranges::stable_sort(entries, std::greater(), &Entry::distance);
    for (auto first = entries.begin(); first != entries.end();) {
        // Takes only the unbroken run of copies that follows, since blending depends on the order:
        // A B A stays three draws.
        const auto last = std::find_if(first + 1, entries.end(), [&](const Entry& e) { return !AreCopies(*first, e); });
        Emit({first, last}, list);
        first = last;
    }
    entries.clear();
    pieces.clear();
}

void DrawQueue::Emit(std::span<const Entry> copies, DrawList& list) const {
    // All copies use the indices of the most detailed entry, so none is drawn coarser than it
    // needs.
    const Entry& finest = *std::ranges::min_element(copies, {}, &Entry::level);
    const Drawable& drawable = finest.drawable;
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    const auto firstRun = static_cast<uint32_t>(list.runs.size());
    for (const Piece& piece : std::span(pieces).subspan(finest.firstPiece, finest.pieceCount)) {
        list.runs.push_back({piece.bounds, static_cast<uint32_t>(list.indices.size()),
                             static_cast<uint32_t>(piece.indices.size()), piece.window});
        list.indices.insert(list.indices.end(), piece.indices.begin(), piece.indices.end());
    }
    // Copies are drawn together, wherever they are.
    if (copies.size() > 1) {
        Run& all = list.runs[firstRun];
        for (const Entry& copy : copies) {
            all.bounds.Add(copy.drawable.bounds);
            for (const Piece& piece : std::span(pieces).subspan(copy.firstPiece, copy.pieceCount)) {
                all.window = United(all.window, piece.window);
            }
        }
        all.indexCount = static_cast<uint32_t>(list.indices.size()) - firstIndex;
        list.runs.resize(firstRun + 1);
    }
    Bounds bounds;
    for (const Run& run : std::span(list.runs).subspan(firstRun)) bounds.Add(run.bounds);
    // Pushed before the instances, so that the current size of `instances` is the index of this
    // draw's first one.
    list.draws.push_back({
        .surface = drawable.surface,
        .material = drawable.material,
        .firstIndex = firstIndex,
        .indexCount = static_cast<uint32_t>(list.indices.size()) - firstIndex,
        .firstInstance = static_cast<uint32_t>(list.instances.size()),
        .instanceCount = static_cast<uint32_t>(copies.size()),
        .firstRun = firstRun,
        .runCount = static_cast<uint32_t>(list.runs.size()) - firstRun,
        .bounds = bounds,
        .posed = drawable.posed,
        .mirrored = IsMirrored(drawable.world),
        .isStatic = drawable.isStatic,
    });
    for (const Entry& copy : copies) {
        // Transposing turns rows into columns, of which the first three are kept; the fourth row
        // of a world matrix is always 0, 0, 0, 1.
        list.instances.push_back({glm::mat3x4(glm::transpose(copy.drawable.world)), copy.drawable.tint});
    }
}

}
