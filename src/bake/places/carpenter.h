#pragma once

#include "bake/places/house_plan.h"
#include "bake/places/site.h"

namespace bake::inline places {

/// Adds the parts of a building to one zone.
class Carpenter {
public:
    explicit Carpenter(Zone& zone) : zone(zone) {}

    /// A piece of floor, wall or ceiling.
    void Cover(const Plane& plane, const Rect& whole, std::span<const Rect> holes, const Finish& finish);
    void Fit(Shape shape, const Finish& finish);
    /// A box with softened edges.
    void Board(const Bounds& box, const Finish& finish, float round = 0.008f);
    void Block(const std::string& name, const Bounds& box);
    /// A collider that the game knows for a floor.
    void Tread(const std::string& name, const Bounds& box);

    Zone& zone;
};

}
