#pragma once

#include "bake/places/tracer.h"

namespace bake::inline places {

/// The light that is everywhere, in linear RGB. The sun itself is not baked.
struct Ambience {
    static Ambience Read(const Node& node);

    Vec3 towardsSun{0.37f, 0.49f, -0.79f};
    Vec3 sky{0.58f, 0.55f, 0.58f};
    Vec3 ground{0.76f, 0.61f, 0.5f};
    /// Comes from the side opposite the sun, and wraps round things.
    Vec3 fill{0.36f, 0.33f, 0.28f};
    /// The tint of the deepest corner.
    Vec3 shade{0.3f, 0.19f, 0.19f};
};

/// Measures the light at points of a site's surfaces.
class LightMeter {
public:
    LightMeter(const Tracer& tracer, const Ambience& ambience, std::vector<LightSource> lights);

    Vec3 At(Vec3 point, Vec3 normal) const;

private:
    float Openness(Vec3 from, Vec3 normal) const;
    Vec3 FromWindow(const LightSource& window, Vec3 from, Vec3 normal) const;
    Vec3 FromLamp(const LightSource& lamp, Vec3 from, Vec3 normal) const;

    const Tracer& tracer;
    Ambience ambience;
    std::vector<LightSource> lights;
    /// Directions round +Z. Every point uses the same, so that neighbours differ by their surroundings and not by
    /// chance.
    std::vector<Vec3> fan;
};

}
