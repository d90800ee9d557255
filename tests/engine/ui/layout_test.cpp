/*
 * Checks where widgets come to lie on the screen, how labels fit and shape their text, and what
 * reaches the painter. Rectangles are given in pixels with the origin at the bottom left, as their
 * smallest corner followed by their size. Layout tests read the rectangles after a step, while
 * colour and batching tests paint into a painter that the fixture keeps and reuses.
 */
#include "engine/render/painter.h"
#include "engine/ui/label.h"
#include "engine/ui/test_ui.h"
#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

class Arranging : public TestUi {
protected:
    static void ExpectRect(std::string_view name, Vec4 expected) {
        const Rect rect = Named<Widget>(name).ScreenRect();
        // Measures all four numbers as one distance, so a single tolerance covers place and size
        // together.
        EXPECT_LT(glm::distance(Vec4(rect.min, rect.size), expected), 0.01f)
            << name << " is at " << Node(Vec4(rect.min, rect.size)).ToYaml();
    }

    // Clears the painter at the present screen size before painting. The result refers to the one
    // shared painter, so the next call overwrites what an earlier one returned.
    const Painter& Paint() {
        painter.Reset(Use<Ui>().ScreenSize());
        Use<Ui>().Paint(painter);
        return painter;
    }

    Painter painter;
};

TEST_F(Arranging, WidgetsKeepToTheirEdgesInEveryWindow) {
    Show(R"([{name: Corner, Widget: {anchor: top_right, offset: [-20, -10], size: [100, 50]}},
             {name: Strip, Widget: {anchor: bottom_edge, margin: [40, 0], size: [0, 30]}},
             {name: Turned, rotation: [0, 0, 90], scale: 2, Widget: {size: [100, 20]}}])");
    // The expected scale is the smaller of width / 1280 and height / 720. A window of 1024 by 768
    // gives 0.8 from its width, and one of 2520 by 1080 gives 1.5 from its height.
    const std::pair<Vec2, float> windows[] = {
        {{640, 360}, 0.5f}, {{3840, 2160}, 3}, {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}};
    for (const auto& [screen, scale] : windows) {
        Use<Ui>().SetScreenSize(screen);
        Step();
        ExpectRect("Corner", {screen - Vec2(120, 60) * scale, Vec2(100, 50) * scale});
        ExpectRect("Strip", {40 * scale, 0, screen.x - 80 * scale, 30 * scale});
        // Doubled, the widget is 200 by 40, and the quarter turn makes it 40 by 200 around the
        // middle of the screen. The rectangle is the upright box around the turned widget.
        ExpectRect("Turned", {screen / 2.0f - Vec2(20, 100) * scale, Vec2(40, 200) * scale});
    }
}

TEST_F(Arranging, LayoutsSkipHiddenChildrenAndShareWhatIsLeft) {
    Show(R"([{name: Row, Widget: {anchor: bottom_left, size: [300, 0]}, Layout: {spacing: 10, padding: 5}, children: [
               {name: A, Widget: {size: [50, 40]}}, {active: false, Widget: {size: 99}},
               {name: B, Widget: {anchor: across, size: 20}}]},
             {name: Grid, Widget: {anchor: bottom_left}, Layout: {flow: grid, columns: 2, spacing: 10}, children: [
               {name: C, Widget: {size: 30}}, {Widget: {size: 30}}, {name: D, Widget: {size: 30}}]}])");
    // The height was left at 0, so it follows the tallest child: 40 plus a padding of 5 above and
    // below.
    ExpectRect("Row", {0, 0, 300, 50});
    ExpectRect("A", {5, 5, 50, 40});
    // B starts at 5 + 50 + 10 = 65 and fills up to the right padding: 300 - 65 - 5 = 230. A gap
    // kept for the hidden child would shift it. Its 20 are centred in the row's 40, hence 15.
    ExpectRect("B", {65, 15, 230, 20});
    ExpectRect("Grid", {0, 0, 70, 70});
    // Three cells in two columns make two rows, filled from the top. C is therefore 30 + 10 above
    // the bottom, and D, the third, starts the lower row.
    ExpectRect("C", {0, 40, 30, 30});
    ExpectRect("D", {0, 0, 30, 30});
}

TEST_F(Arranging, LabelsWrapThenShrinkThenOwnUp) {
    Show("[{name: Text, Widget: {size: [120, 60]}, Label: {size: 24}}]");
    Label& label = Named<Label>("Text");
    // The sentence in Japanese has no spaces and must still wrap. One very long word and five
    // forced lines are beyond both wrapping and shrinking, so these two have to report the
    // overflow.
    const std::pair<const char*, bool> overflows[] = {
        {"Knock down vases", false}, {"Achievements", false},       {"花瓶をたくさん落としてください。", false},
        {"Разбей все вазы", false},  {"고양이 Čeština ğış", false}, {"Donaudampfschifffahrtskapitän", true},
        {"a\nb\nc\nd\ne", true}};
    for (const auto& [text, expected] : overflows) {
        label.text = text;
        EXPECT_EQ(label.Overflows(), expected) << text;
        EXPECT_EQ(label.MissingGlyphs(), "") << text;
    }
    // This code point is for private use and has no glyph here; the plain letter beside it must
    // not be reported.
    label.text = "a\U0010FFF0";
    EXPECT_EQ(label.MissingGlyphs(), "\U0010FFF0");
}

TEST_F(Arranging, HanCharactersTakeTheFormsOfTheReadersRegion) {
    // These are drawn differently in Japan, in Korea and in mainland China, and one face of the collection has each.
    Fonts& fonts = Use<Ui>().GetFonts();
    std::set<std::vector<uint16_t>> forms;
    for (const char* language : {"ja", "ko", "zh"}) {
        fonts.SetLanguage(language);
        std::vector<uint16_t> numbers;
        for (const Glyph& glyph : fonts.Shape(U"直骨次")) numbers.push_back(glyph.number);
        // Glyph number 0 stands for a missing glyph. Without this check three different sets could
        // be counted although a face lacks a character.
        EXPECT_THAT(numbers, testing::Not(testing::Contains(0))) << language;
        // Equal sequences fall together in the set, so a size of 3 means that no two languages
        // were given the same shapes.
        forms.insert(numbers);
    }
    fonts.SetLanguage("en");
    EXPECT_EQ(forms.size(), 3u);
}

TEST_F(Arranging, MarkupColoursLettersUnlessItIsOff) {
    Show("[{name: Text, Label: {text: '<color=#ff0000><i>a</i></color><3', color: 0000FF}}]");
    Label& label = Named<Label>("Text");
    // Known tags vanish from the text, but "<3" opens none and stays. The first vertex then
    // belongs to the red a, and the last to text in the label's own blue.
    EXPECT_EQ(label.ShownText(), "a<3");
    EXPECT_EQ(Paint().Vertices().front().color, Color::Hex(0xFF0000));
    EXPECT_EQ(Paint().Vertices().back().color, Color::Hex(0x0000FF));
    label.markup = false;
    EXPECT_EQ(label.ShownText(), label.text);
    // With markup off the tags are plain letters, so the first vertex is that of "<" and takes the
    // label's colour.
    EXPECT_EQ(Paint().Vertices().front().color, Color::Hex(0x0000FF));
}

TEST_F(Arranging, AWholeScreenSettlesToOneDrawCall) {
    Show(
        "[{template: templates/ui/cosy_corner}, {template: templates/ui/window}, "
        "{template: templates/ui/button, Label: {text: Play 猫}}]");
    Play(1);
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(3840, 2160)}) {
        Use<Ui>().SetScreenSize(screen);
        // A new screen size gets three paints to settle in, and only the fourth is judged. Images,
        // Latin letters and 猫 must all fit into that one batch.
        for (int frame = 0; frame < 3; ++frame) Paint();
        EXPECT_EQ(Paint().Batches().size(), 1u) << screen.x;
    }
}

}
}
