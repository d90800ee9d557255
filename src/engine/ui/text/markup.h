#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::inline ui {

/// What markup says about a character.
struct Emphasis {
    std::optional<Color> color;
    bool italic = false;
    bool bold = false;
};

/// The characters of a text as they are shown, and the emphasis of each.
struct StyledText {
    std::u32string characters;
    std::vector<Emphasis> emphases;
};

/// With `markup`, reads `<color=#RRGGBB>`, `<i>` and `<b>` and their closing tags, which nest; anything else in
/// brackets stays as it is written. Carriage returns are dropped.
StyledText ReadMarkup(std::string_view text, bool markup);

}
