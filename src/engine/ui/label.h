#pragma once

#include <memory>

#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"
#include "engine/ui/insets.h"

namespace engine::inline ui {

class TextBlock;

/// A text, wrapped and if need be shrunk to fit its widget.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label();
    ~Label() override;

    void Paint(const Brush& brush, Vec2 widgetSize) override;
    Vec2 NaturalSize(Vec2 given) override;

    /// The text without its markup.
    std::string ShownText() const;
    /// Even at its smallest it does not fit its widget, as that was last arranged.
    bool Overflows();
    /// The height of the em that it is drawn at, once shrunk to fit its widget as that was last arranged.
    float FittedSize();
    /// The characters that no font has.
    std::string MissingGlyphs();
    /// How far from the start of a one-line text a character lies, in units.
    float DistanceTo(size_t character);

    std::string text;
    /// The height of the em, in units.
    float size = 26;
    /// How far it may shrink, as a fraction of `size`.
    float shrink = 0.6f;
    Color color = Color::Hex(0x5B4038);
    Anchor align;
    Insets padding;
    float lineHeight = 1.3f;
    bool wrap = true;
    bool bold = false;
    /// Reads <color=#RRGGBB>, <i> and <b>. Switch it off for what players wrote.
    bool markup = true;
    /// The width of a line round the letters.
    float outline = 0;
    Color outlineColor = Color::Hex(0x5B4038);
    /// How far below the letters their shadow falls.
    float shadow = 0;
    Color shadowColor = Color::Hex(0x4A2A20, 0.35f);

private:
    TextBlock& Shaped();
    TextBlock& Fitted();

    std::unique_ptr<TextBlock> block;
};

}
