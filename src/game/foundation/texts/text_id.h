#pragma once

#include "engine/core/node.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// A field that names a text, or with 0 none. Reading one that English lacks is a fault of the file that holds it.
struct TextId {
    int value = 0;

    operator int() const { return value; }
};

void Decode(const Node& node, TextId& id);

}
