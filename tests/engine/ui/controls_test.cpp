/*
 * Plays fingers, keys, a mouse and a gamepad against toggles, sliders, a scroll view and a text
 * field, and checks which control answers. A test shows one or more canvases, sends events that
 * take a frame apiece, and then reads the controls' values or the focus. Canvases pile up within a
 * test, which is how order, blocking and modal widgets are tried. Positions are taken from the
 * laid-out widgets, so templates can change size without new numbers here.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/test_ui.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using enum TouchPhase;

class Controls : public TestUi {
protected:
    static bool IsOn(std::string_view name) { return Named<Toggle>(name).value; }
    static std::string Focused() { return Use<Ui>().Focused() ? Use<Ui>().Focused()->Owner().Name() : ""; }

    // Builds Row0 to Row9 and hangs them under the template's own Content child by means of "at".
    // The doubled braces are literal braces for the formatter.
    void ShowList() {
        std::string rows;
        for (int row = 0; row < 10; ++row) rows += fmt::format("{{name: Row{}, template: templates/ui/toggle}},", row);
        Show(
            "[{template: templates/ui/scroll_view, Widget: {anchor: center, size: [300, 200]}, "
            "children: [{at: Content, children: [" +
            rows + "]}]}]");
    }
};

TEST_F(Controls, APressCountsOnlyOnTopAndWhereItIsLifted) {
    Show("[{name: Under, template: templates/ui/toggle}, {name: Picture, Widget: {size: 300}, Image: {}}]");
    const Vec2 center = CenterOf("Under");
    Send(TouchEvent{0, Down, center});
    // Lifted 200 pixels away on both axes, the finger has left the toggle, so the press must not
    // count. The picture lying over the toggle does not stop the tap that follows.
    Send(TouchEvent{0, Up, center + 200.0f});
    EXPECT_FALSE(IsOn("Under"));
    Tap(center);
    EXPECT_TRUE(IsOn("Under"));

    // A blocking widget on a canvas of lower order lies behind, so the toggle is still what the
    // point finds.
    Show("[{name: Behind, Widget: {size: 300, blocks: true}}]", "{order: -1}");
    EXPECT_EQ(Use<Ui>().WidgetAt(center), &Named<Widget>("Under"));
    Send(TouchEvent{0, Down, center});
    // The modal opens between press and lift. It is tiny and away from the centre, so what it
    // holds back is not merely what it covers.
    Show("[{name: Modal, Widget: {anchor: top, size: 10, modal: true}}]", "{order: 1}");
    Send(TouchEvent{0, Up, center});
    Tap(center);
    EXPECT_TRUE(IsOn("Under"));
}

TEST_F(Controls, EachFingerKeepsItsOwnControl) {
    Show(
        "[{name: A, template: templates/ui/slider, Widget: {anchor: top}, Slider: {steps: 5}}, "
        "{name: B, template: templates/ui/slider, Slider: {value: 1}}]");
    Send(TouchEvent{1, Down, CenterOf("A")});
    Send(TouchEvent{2, Down, CenterOf("B")});
    // The first finger crosses onto the other slider but keeps moving A. Five steps leave A the
    // values 0, 0.25, 0.5, 0.75 and 1, hence exactly 0.75.
    Send(TouchEvent{1, Move, CenterOf("B") + Vec2(70, 0)});
    Send(TouchEvent{2, Move, Vec2(0)});
    EXPECT_EQ(Named<Slider>("A").value, 0.75f);
    EXPECT_EQ(Named<Slider>("B").value, 0);
}

TEST_F(Controls, AListScrollsFromItsButtonsCoastsAndStopsAtItsEnd) {
    ShowList();
    ScrollView& list = Named<ScrollView>("ScrollView");
    // Row4 lies beyond the visible part of the list, so its centre must find nothing although the
    // row exists.
    EXPECT_EQ(Use<Ui>().WidgetAt(CenterOf("Row4")), nullptr);
    Vec2 finger = CenterOf("Row1");
    Send(TouchEvent{0, Down, finger});
    // Three moves of 10 pixels scroll by 30, so none of the way is lost in telling a drag from a
    // tap.
    for (int frame = 0; frame < 3; ++frame) Send(TouchEvent{0, Move, finger += Vec2(0, 10)});
    EXPECT_NEAR(list.position, 30, 0.01f);
    Send(TouchEvent{0, Up, finger});
    Play(1);
    EXPECT_GT(list.position, 80);
    EXPECT_FALSE(IsOn("Row1"));

    // The wheel turns what lies under the mouse, so the pointer is placed first. The turn is far
    // too long for the list, and the position must stop exactly at its range.
    Send(MouseMoveEvent{CenterOf("ScrollView")});
    Send(WheelEvent{-50});
    Play(1);
    EXPECT_EQ(list.position, list.Range());
    EXPECT_TRUE(Named<Widget>("Row9").IsVisible());
}

TEST_F(Controls, TheFocusWalksAListAndBringsItsRowsIntoView) {
    ShowList();
    // The first press puts the focus on Row0, so the eighth reaches Row7. The half second
    // afterwards lets the list scroll there before the row's place is read.
    for (int press = 0; press < 8; ++press) Press(Key::Down);
    Play(0.5f);
    EXPECT_EQ(Focused(), "Row7");
    EXPECT_TRUE(Named<Widget>("Row7").Contains(CenterOf("Row7")));
    Send(PadEvent{PadControl::A, 1});
    EXPECT_TRUE(IsOn("Row7"));
    Tap(Vec2(1));
    EXPECT_EQ(Focused(), "");
}

TEST_F(Controls, TheFocusAndShortcutsStayInAModalAndTheFocusOffTheGame) {
    Show("[{name: Hud, template: templates/ui/toggle, Widget: {anchor: top}, Toggle: {shortcut: Pause}}]",
         "{steersGame: true}");
    // On a canvas that steers the game these keys belong to play and must not give a widget the
    // focus. The shortcut on Escape works all the same.
    for (const Key key : {Key::Up, Key::Space}) Press(key);
    EXPECT_EQ(Focused(), "");
    Press(Key::Escape);
    EXPECT_TRUE(IsOn("Hud"));

    Show("[{Widget: {size: 300, modal: true}, children: [{name: Inside, template: templates/ui/toggle}]}]");
    Play(0.5f);
    // Up has nowhere to go outside the modal, Return switches the focused toggle, and Escape must
    // not reach Hud, which would switch it off again.
    for (const Key key : {Key::Up, Key::Up, Key::Return, Key::Escape}) Press(key);
    EXPECT_EQ(Focused(), "Inside");
    EXPECT_TRUE(IsOn("Inside"));
    EXPECT_TRUE(IsOn("Hud"));
}

TEST_F(Controls, TypingEditsWholeCharactersAndIsNoShortcut) {
    Show(
        "[{template: templates/ui/text_field, TextField: {maxLength: 4}}, "
        "{name: Other, template: templates/ui/toggle, Widget: {anchor: top}, Toggle: {shortcut: [Attack, Accept]}}]");
    // Declared before the connection, so it is destroyed after it; the callback writes to it by
    // reference.
    std::string entered;
    const Connection listening =
        Named<TextField>("TextField").submitted.Connect([&](const std::string& text) { entered = text; });
    Tap(CenterOf("TextField"));
    Send(TextEvent{"Kč猫ka!"});
    // Four characters fit, so the field holds "Kč猫k". Left steps before the k and Backspace
    // removes the whole 猫, not one of its bytes, which leaves room for the é.
    for (const Key key : {Key::F, Key::Left, Key::Backspace}) Press(key);
    Send(TextEvent{"é"});
    Press(Key::Return);
    EXPECT_EQ(entered, "Kčék");
    EXPECT_FALSE(IsOn("Other"));
    // Submitting ended the typing, so the same key that was swallowed before now works as the
    // shortcut.
    Press(Key::F);
    EXPECT_TRUE(IsOn("Other"));
}

}
}
