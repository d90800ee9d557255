#pragma once

#include <string>
#include <vector>

#include "bake/prelude.h"
#include "engine/core/bitmap.h"
#include "engine/core/content_error.h"

namespace bake::inline interface {

/// An SVG file in which every `<symbol>` is a sprite. With `data-stencil` on its root, the sprites are white, and
/// what is drawn in black is cut out of them.
class SpriteSheet {
public:
    struct Symbol {
        std::string id;
        /// The size of its `viewBox`, in units of the interface.
        Vec2 size;
        /// Its `data-border`: how much does not stretch on the left, bottom, right and top.
        Vec4 border;
    };

    /// Throws a `ContentError` on a malformed sheet. `name` stands for the file in errors.
    SpriteSheet(std::string svg, std::string_view name);

    const std::vector<Symbol>& Symbols() const { return symbols; }
    Bitmap Draw(const Symbol& symbol, int pixelsPerUnit) const;

private:
    Symbol ReadSymbol(size_t start) const;

    std::string svg;
    Location file;
    std::vector<Symbol> symbols;
};

}
