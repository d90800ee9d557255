/*
 * Colours and deforms the pieces of one part as a whole. Modify measures the pieces together, then
 * paints, tapers, bends along Y and curves along X, with each step using the bounds from before
 * the first. Painting has to come first: bands are cut straight and then follow the shape as it is
 * warped.
 */
#include "bake/props/piece.h"

namespace bake::inline props {
namespace {

constexpr float kDegreesToABendCut = 15;

// Colour is held by corners, so a sharp edge needs a cut at both ends of the band. Only the middle
// is painted before the three are joined again.
void PaintBand(Shape& shape, Vec3 axis, float from, float to, Vec3 color) {
    auto [below, rest] = Split(shape, axis, from);
    auto [band, above] = Split(rest, axis, to);
    // A cut through a quad also cuts its diagonal, which leaves triangles that add nothing.
    constexpr float kUnseen = 1e-4f;
    shape = std::move(below);
    shape.Append(band.Paint(color));
    shape.Append(above);
    shape.Simplify(kUnseen);
}

/// Reads two numbers and a colour.
std::pair<Vec2, Vec3> ReadBand(const Node& band, const Scope& scope) {
    const std::vector<std::string_view> words = Words(band.Text());
    if (words.size() != 3) band.Fail("expected two numbers and a colour");
    const auto word = [&](size_t index) {
        Node node{std::string(words[index])};
        // Gives the single word the place of its band, so that a failure to read it can still be
        // located.
        node.SetWhere(band.Where());
        return node;
    };
    return {{scope.Number(word(0)), scope.Number(word(1))}, scope.Color(word(2))};
}

int PaintingAxis(const Node& part) {
    const std::string along = part.Get<std::string>("along", "y");
    if (along != "x" && along != "y" && along != "z") part["along"].Fail("expected x, y or z");
    return along[0] - 'x';
}

void Paint(Shape& shape, const Bounds& bounds, const Node& part, const Scope& scope) {
    const int along = PaintingAxis(part);
    Vec3 axis(0);
    axis[along] = 1;
    // The fade goes before stripes and bands, which would otherwise be faded too.
    if (part.Has("fade")) {
        const Vec3 color = scope.Color(part["fade"]);
        for (Corner& corner : shape.corners) {
            corner.color =
                Lerp(corner.color, color, InverseLerp(bounds.min[along], bounds.max[along], corner.position[along]));
        }
    }
    if (part.Has("stripes")) {
        const auto [sizes, color] = ReadBand(part["stripes"], scope);
        const float period = sizes.x, width = sizes.y;
        if (period <= width || width <= 0) part["stripes"].Fail("expected a period, a smaller width and a colour");
        // Stripes are centred on multiples of the period counted from the origin, not from the
        // part's lower end: with a period of 0.25 and a lower end at 0.45 the first is at 0.25.
        // The added width lets in a stripe that is centred above the part but reaches down into
        // it.
        for (float at = period * std::floor(bounds.min[along] / period); at < bounds.max[along] + width; at += period) {
            PaintBand(shape, axis, at - width / 2, at + width / 2, color);
        }
    }
    for (const Node& band : part.Optional("bands").RequireList()) {
        const auto [range, color] = ReadBand(band, scope);
        PaintBand(shape, axis, range.x, range.y, color);
    }
}

/// Moves every corner through `warp`, and turns the normals as the space about them turns.
void Warp(Piece& piece, const std::function<Vec3(Vec3)>& warp) {
    constexpr float kStep = 1e-3f;
    for (Corner& corner : piece.shape.corners) {
        const Vec3 moved = warp(corner.position);
        const auto slope = [&](Vec3 axis) { return (warp(corner.position + axis * kStep) - moved) / kStep; };
        const Vec3 x = slope(kRight), y = slope(kUp), z = slope(kForward);
        // These cross products form the cofactor matrix, which keeps a normal square to its
        // surface where the warp stretches unevenly. The slopes are sampled around the old
        // position, so that must be overwritten last.
        const Vec3 normal = Normalized(Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * corner.normal);
        if (normal != Vec3(0)) corner.normal = normal;
        corner.position = moved;
    }
    // A warped box or cylinder no longer has its simple form. A piece without a solid stays
    // without one.
    if (piece.solid) piece.solid = Solid::Kind::Hull;
}

void Taper(Piece& piece, const Bounds& bounds, Vec2 top) {
    Warp(piece, [&](Vec3 point) {
        // Scales about the Y axis, from 1 at the bottom to `top` at the top: with a top of (0.5,
        // 1), X is scaled by 0.75 halfway up.
        const Vec2 scale = glm::mix(Vec2(1), top, (point.y - bounds.min.y) / bounds.Size().y);
        return point * Vec3(scale.x, 1, scale.y);
    });
}

/// Curls towards +Z: upwards along Y, or to both sides along X.
void Bend(Piece& piece, const Bounds& bounds, int along, float degrees) {
    // A bend of zero would need an infinite radius.
    if (degrees == 0) return;
    // 90 degrees gives 6 stretches and therefore 5 cuts. A long face has corners only at its ends
    // and could not curve without them.
    const int cuts = static_cast<int>(std::ceil(std::abs(degrees) / kDegreesToABendCut));
    for (int cut = 1; cut < cuts; ++cut) {
        auto [below, above] =
            Split(piece.shape, along == 0 ? kRight : kUp, bounds.min[along] + bounds.Size()[along] * cut / cuts);
        piece.shape = std::move(below);
        piece.shape.Append(above);
    }
    const float radius = bounds.Size()[along] / glm::radians(degrees);
    Warp(piece, [&](Vec3 point) {
        // For 90 degrees over a length of 1 the radius is 0.637, and a point at 1 with z 0 lands
        // at 0.637 along and 0.637 in z. Both values are taken before the point is overwritten.
        // Negative degrees make the radius negative and curl towards -Z.
        const float angle = point[along] / radius, reach = radius - point.z;
        point[along] = reach * std::sin(angle);
        point.z = radius - reach * std::cos(angle);
        return point;
    });
}

}

void Modify(std::vector<Piece>& pieces, const Node& part, const Scope& scope) {
    Bounds bounds;
    for (const Piece& piece : pieces) bounds.Add(piece.shape.Extent());
    if (bounds.IsEmpty()) return;
    for (Piece& piece : pieces) {
        Paint(piece.shape, bounds, part, scope);
        if (part.Has("taper")) Taper(piece, bounds, scope.Pair(part["taper"]));
        Bend(piece, bounds, 1, scope.Number(part, "bend", 0));
        Bend(piece, bounds, 0, scope.Number(part, "curve", 0));
    }
}

}
