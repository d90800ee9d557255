/*
 * Tests how a sheet of SVG symbols is read and drawn: size, border, colour and alpha, stencils,
 * and the line given for a fault.
 */
#include "bake/interface/sprite_sheet.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

SpriteSheet Sheet(const std::string& symbols, const std::string& root = "") {
    return {"<svg xmlns=\"http://www.w3.org/2000/svg\"" + root + ">\n" + symbols + "\n</svg>", "sheet.svg"};
}

TEST(SpriteSheet, DrawsOneSymbolWithStraightAlpha) {
    const SpriteSheet sheet = Sheet(R"(<symbol id="a" viewBox="0 0 2 2"><path d="M0 0h2v2H0z"/></symbol>
        <symbol id="b" viewBox="0 0 4 2" data-border="1"><path d="M0 0h2v2H0z" fill="#f0f" opacity=".2"/></symbol>)");
    EXPECT_EQ(sheet.Symbols().at(1).border, Vec4(1));
    // Symbol b is 4 by 2 and drawn at scale 3, so 12 by 6 with the left half filled. An opacity of
    // 0.2 gives alpha 51 of 255, and the colour stays unmultiplied.
    const Bitmap bitmap = sheet.Draw(sheet.Symbols().at(1), 3);
    ASSERT_EQ(Int2(bitmap.width, bitmap.height), Int2(12, 6));
    EXPECT_EQ(bitmap.At(5, 5), Bitmap::Pixel(255, 0, 255, 51));
    EXPECT_EQ(bitmap.At(6, 0).a, 0);
}

TEST(SpriteSheet, CutsBlackOutOfAStencil) {
    const SpriteSheet sheet =
        Sheet(R"(<symbol id="a" viewBox="0 0 2 1"><path d="M0 0h2v1H0z" fill="#fff"/><path d="M1 0h1v1H1z"/></symbol>)",
              R"( data-stencil="true")");
    const Bitmap bitmap = sheet.Draw(sheet.Symbols().at(0), 1);
    EXPECT_EQ(bitmap.At(0, 0), Bitmap::Pixel(255));
    EXPECT_EQ(bitmap.At(1, 0).a, 0);
}

TEST(SpriteSheet, NamesTheLineOfAFault) {
    for (const char* fault : {R"(<symbol id="b"/>)", R"(<symbol id="a" viewBox="0 0 1 1"/>)", "<g></path>",
                              R"(<symbol id="b" viewBox="0 0 1 1" data-border="1 2"/>)"}) {
        EXPECT_THAT([&] { Sheet(std::string("<symbol id=\"a\" viewBox=\"0 0 1 1\"/>\n") + fault); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("sheet.svg:3")));
    }
}

}
}
