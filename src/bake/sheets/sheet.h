#pragma once

#include <string>
#include <vector>

#include "bake/prelude.h"
#include "engine/core/bitmap.h"

namespace bake::inline sheets {

struct SheetOptions {
    /// Models with any of these in their paths; `*` and `?` are wildcards.
    std::vector<std::string> patterns;
    /// A picture from each, in degrees round from the front.
    std::vector<float> angles{30};
    /// Degrees above the level.
    float pitch = 18;
    /// The side of a picture, in pixels.
    int size = 240;
    /// 0 for as many as suit the sheet.
    int columns = 0;
    /// Shows each model in every texture of the folder that its own is from.
    bool coats = false;
    /// Shows each model in every texture of the first folder laid over its own, with the texture of the same name from
    /// the second folder, if any, over that.
    std::vector<std::string> overlays;
    /// Shows `frames` moments of each clip whose whole name fits one of these.
    std::vector<std::string> clips;
    int frames = 8;
    /// Blend shape weights, from 0 to 100.
    std::vector<float> shapes;
    /// Objects of the models to switch off; `*` and `?` are wildcards.
    std::vector<std::string> hidden;
    /// The name of an object of the model, such as a bone, to look at from `zoom` times as near.
    std::string focus;
    float zoom = 1;
    /// Things to put on each model, as `BONE=PATTERN`: a picture for every baked model whose path fits the pattern,
    /// held by the model's bone of that name. `BONE*SCALE=PATTERN` scales the bone first.
    std::vector<std::string> worn;
};

/// Draws baked models with the game's own renderer, side by side and labelled. Throws if none matches.
Bitmap DrawSheet(const SheetOptions& options);

}
