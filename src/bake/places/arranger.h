#pragma once

#include "bake/places/catalogue.h"
#include "bake/places/site.h"
#include "engine/core/random.h"

namespace bake::inline places {

/// A thing of a plan, and where it has come to stand.
struct Placed {
    Node thing;
    /// Null for a mere marker.
    const Article* article = nullptr;
    Stand stand;
};

/// Works out where the things of one zone stand, and that they can.
class Arranger {
public:
    Arranger(Zone& zone, Catalogue& catalogue, int seed) : zone(zone), catalogue(catalogue), seed(seed) {}

    /// Places one entry of the plan's `things`, after those before it. Throws a `ContentError` if it is at fault.
    void Arrange(const Node& thing);

    std::vector<Placed> placements;

private:
    struct Taken {
        Footprint footprint;
        size_t placement;
    };

    void PlaceByHand(const Node& thing);
    Stand OnFloor(const Node& thing, const Article* article) const;
    Stand AgainstWall(const Node& thing, const Article* article) const;
    Stand OnSupport(const Node& thing, const Article* article) const;
    void Check(const Placed& placement) const;

    void Scatter(const Node& thing);
    std::optional<Stand> TrySpot(const Node& thing, const Support& support, const Article& article, float spin,
                                 Random& random) const;

    /// What `on` names, with only the top that `top` picks; or else the `area` of the floor.
    Support SupportOf(const Node& thing) const;
    /// The height of the floor or of the rugs on it.
    float FloorAt(Vec3 point) const;
    /// The height of uneven ground where a thing stands.
    float GroundUnder(Vec3 point, const Article* article) const;
    const Placed* InTheWay(const Footprint& footprint, float gap) const;
    void Take(Placed placement);

    Zone& zone;
    Catalogue& catalogue;
    int seed;
    std::vector<Taken> taken;
};

}
