#pragma once

#include <memory>
#include <optional>

#include "bake/places/site.h"

namespace bake::inline places {

/// Casts rays at the solid fixtures of a site, as they were when it was made.
class Tracer {
public:
    struct Hit {
        float distance;
        /// The ray met a face from behind, so it began inside something.
        bool fromInside;
        bool isShell;
    };

    explicit Tracer(const Site& site);
    ~Tracer();

    /// `direction` has a length of one.
    std::optional<Hit> Cast(Vec3 from, Vec3 direction, float reach) const;
    bool IsBlocked(Vec3 from, Vec3 direction, float reach) const;

private:
    struct Scene;
    std::unique_ptr<Scene> scene;
};

}
