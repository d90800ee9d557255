#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline surfaces {

/// A finish that is shared by everything made of it. Its texture is nearly white: vertices give the colour.
struct Surface {
    MaterialData material;
    float tile = 1; ///< How many metres one repeat of the texture covers.
};

/// The surface of recipes/surfaces/surfaces.yaml that `name` names.
Surface FindSurface(Sources& sources, const Node& name);

/// The material of recipes/surfaces/pictures/NAME.svg.
MaterialData PictureMaterial(Sources& sources, const Node& name);

/// A picture takes this share of its texture's height. The rest is white, so a frame can be drawn in the same call.
inline constexpr float kPictureShare = 15.0f / 16;
/// In that white strip, and on the crown of a thread in the woven surfaces.
inline constexpr Vec2 kPictureBlank{9.0f / 16, 31.0f / 32};

std::vector<Job> PlanSurfaces(Sources& sources);

}
