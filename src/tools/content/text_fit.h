#pragma once

#include "engine/scene/object.h"
#include "tools/prelude.h"

namespace tools::inline content {

/// Lays out each label of a built tree that shows one of the game's texts, in every language, as the game would with
/// its panel shown, and reports each text that does not fit its label even at its smallest. `file` names the scene or
/// template that the tree was built from, for labels whose texts the code chooses.
void CheckTextsFit(Object& top, std::string_view file);

}
