#pragma once

#include <functional>
#include <span>

#include "engine/render/frame.h"

namespace engine::inline render {

/// A surface at its place in the world.
struct Drawable {
    const Surface* surface;
    const Material* material;
    Mat4 world;
    Bounds bounds;
    Vec3 tint{1};
    const PosedVertex* posed = nullptr;
    bool isStatic = false;
};

/// How a picture looks at the world, as far as choosing triangles goes.
struct Gaze {
    std::function<bool(const Bounds&)> sees;
    /// The part of the picture through which a box that it sees is seen; all of it where this is not given.
    std::function<Rect(const Bounds&)> window;
    Vec3 eye;
    /// How far a simplified shape may stray, in metres: so much anywhere, and so much more for each metre away.
    float error = 0;
    float errorPerMetre = 0;

    float Distance(const Bounds& box) const { return glm::distance(eye, glm::clamp(eye, box.min, box.max)); }
    float ErrorAt(const Bounds& box) const { return error + errorPerMetre * Distance(box); }
};

/// Makes few, cheap draw calls of drawables: it leaves out the clusters that are not seen, simplifies the rest by
/// their distance, and draws copies together.
class DrawQueue {
public:
    /// The drawable's surface, material and pose must stay as they are until the list has been drawn.
    void Add(const Drawable& drawable, const Gaze& gaze);
    /// Both empty the queue into `list`. Near things first spare the pixels behind them; far things first blend right.
    void NearestFirst(DrawList& list);
    void FarthestFirst(DrawList& list);

private:
    struct Piece {
        float distance;
        std::span<const uint32_t> indices;
        Bounds bounds;
        Rect window;
    };
    struct Entry {
        Drawable drawable;
        float distance;
        int level;
        size_t firstPiece;
        size_t pieceCount;
    };

    static bool AreCopies(const Entry& a, const Entry& b);
    void Emit(std::span<const Entry> copies, DrawList& list) const;

    std::vector<Entry> entries;
    std::vector<Piece> pieces;
};

}
