/*
 * Adds what is seen of a building to the zone's fixtures, and its colliders to the zone's objects.
 * The two are separate: a part that should be both seen and solid takes one call for each.
 */
#include "bake/places/carpenter.h"

#include "bake/places/objects.h"
#include "bake/props/builders.h"

namespace bake::inline places {
namespace {

/// The first grid of a floor is fine enough to notice a chair's leg. The light baker cuts it finer where it must.
constexpr float kFloorCell = 0.24f;
constexpr float kWallCell = 0.4f;

}

void Carpenter::Cover(const Plane& plane, const Rect& whole, std::span<const Rect> holes, const Finish& finish) {
    Shape sheet = Sheet(plane, whole, holes, plane.normal == kUp ? kFloorCell : kWallCell);
    // A corner at 3 with a tile of 1.5 gets 2, so a larger tile repeats the texture less often.
    for (Corner& corner : sheet.Paint(finish.color).corners) corner.uv /= finish.surface.tile;
    zone.fixtures.push_back({finish.surface.material, std::move(sheet), true});
}

void Carpenter::Fit(Shape shape, const Finish& finish) {
    shape.Paint(finish.color);
    if (!finish.surface.material.texture.empty()) shape.ProjectUvs(finish.surface.tile);
    zone.fixtures.push_back({finish.surface.material, std::move(shape)});
}

void Carpenter::Board(const Bounds& box, const Finish& finish, float round) {
    // Placed by the middle of the box on the flat, but by its bottom in height.
    Fit(BevelledBox(box.Size(), round).Move(Raised(Flat(box).Center(), box.min.y)), finish);
}

void Carpenter::Block(const std::string& name, const Bounds& box) {
    zone.objects.push_back(BoxObject(name, "BoxCollider", box));
}

void Carpenter::Tread(const std::string& name, const Bounds& box) {
    Block(name, box);
    // The object that `Block` has just added.
    zone.objects.back().Set("tag", "podlaha");
}

}
