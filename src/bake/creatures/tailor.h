#pragma once

#include "bake/creatures/anatomy.h"
#include "engine/core/bitmap.h"
#include "engine/core/model_data.h"

namespace bake::inline creatures {

/// A costume cut for one creature: its model, skinned to the creature's own skeleton and swelling with its builds,
/// and the texture painted on it.
struct Costume {
    ModelData model;
    Bitmap texture;
};

/// Lets out the creature of `body` by the costume's `loose`, leaves out the bones that it keeps `bare`, adds its
/// `pieces` and cuts its `openings`, with those given `for` this creature alone, and paints it. `texture` is the name
/// that the model's material gives its texture.
Costume TailorCostume(const Node& body, const Node& costume, std::string_view creature, const std::string& texture);

}
