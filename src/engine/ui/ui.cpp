/*
 * Lays out the canvases, routes touches, wheel and keys to their controls, and draws everything as
 * an overlay of the renderer. The arrangement is the shared ground: layout fills it, pointers and
 * focus hold references to it, and painting and lookups read it. Input is therefore judged against
 * the places of the latest arrangement, while painting arranges afresh first.
 */
#include "engine/ui/ui.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/clock.h"
#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/pointers.h"
#include "engine/ui/theme.h"

namespace engine::inline ui {
namespace {

/// How often the ring of the focus breathes, in radians a second, and how far, in units.
constexpr double kFocusBreath = 5;
constexpr float kFocusSwell = 1.5f;

// Keeps the order of the settings. A font whose file is not found is logged and left out, and the
// rest still load.
std::vector<Fonts::Source> FindFonts(const Theme& theme) {
    std::vector<Fonts::Source> chain;
    for (const Theme::Font& font : theme.fonts) {
        if (const auto file = Use<Assets>().FindFile(font.file)) {
            chain.push_back({*file, font.faces});
        } else {
            LogError("settings/interface.yaml: unknown font '{}'", font.file);
        }
    }
    return chain;
}

// Guesses the shape from the picture: an unsliced sprite on a widget of equal sides counts as
// round, so even a slight difference between the sides gives the other ring.
bool LooksRound(const Widget& widget) {
    const Image* image = widget.Get<Image>();
    return image && image->sprite && !image->sprite->IsSliced() && widget.Size().x == widget.Size().y;
}

}

// The order of the members matters, as they are built from top to bottom: the fonts need the
// theme, and the pointers and the focus need the arrangement. They are destroyed in reverse.
struct Ui::Parts {
    Theme theme = Use<Settings>().Read<Theme>("interface");
    Fonts fonts{FindFonts(theme)};
    Atlas atlas;
    Arrangement arrangement;
    Pointers pointers{arrangement};
    Focus focus{arrangement};
    Connection painting;
};

Ui::Ui() : parts(std::make_unique<Parts>()) {
    screen = parts->theme.reference;
    if (Renderer* renderer = TryUse<Renderer>()) {
        parts->painting = renderer->overlays.Connect([this](Painter& painter) { Paint(painter); });
    }
}

// Defined here because the unique_ptr can only delete Parts where that type is complete.
Ui::~Ui() = default;

Vec2 Ui::ReferenceSize() const {
    return parts->theme.reference;
}

// The tighter axis decides. With a reference of 1280x720, a screen of 2560x1080 gives 2 and 1.5,
// so the scale is 1.5 and the width has units to spare. Taking at least one pixel keeps the scale
// above zero for an empty window.
float Ui::Scale() const {
    const Vec2 scales = glm::max(screen, 1.0f) / parts->theme.reference;
    return std::min(scales.x, scales.y);
}

void Ui::SetLanguage(std::string_view tag) {
    parts->fonts.SetLanguage(tag);
}

Fonts& Ui::GetFonts() {
    return parts->fonts;
}

void Ui::PlaySound(const std::string& sound) const {
    if (Audio* audio = TryUse<Audio>(); audio && !sound.empty()) audio->PlayFlat(sound);
}

// Sorts a copy, so the canvases themselves stay in the order they were added, and the stable sort
// keeps that order among equal ones. Without a renderer, the size last set is used.
void Ui::Arrange() {
    if (const Renderer* renderer = TryUse<Renderer>()) screen = renderer->ScreenSize();
    std::vector<Canvas*> sorted = canvases;
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    parts->arrangement.Update(sorted, screen, Scale());
}

Widget* Ui::WidgetAt(Vec2 pixel) const {
    return parts->arrangement.WidgetAt(pixel);
}

std::vector<Label*> Ui::VisibleLabels() const {
    std::vector<Label*> labels;
    for (const Widget* widget : parts->arrangement.Widgets()) {
        Label* label = widget && widget->IsVisible() ? widget->Get<Label>() : nullptr;
        if (label && label->IsRunning() && label->color.a > 0 && !label->text.empty()) labels.push_back(label);
    }
    return labels;
}

bool Ui::HasModal() const {
    return parts->arrangement.Modal() != nullptr;
}

Control* Ui::Focused() const {
    return parts->focus.Current();
}

void Ui::SetFocus(Control& control) {
    parts->focus.Set(&control);
}

// Lost presses are cancelled before new touches are handled. A finger or button going down hides
// the focus, and a shortcut brings it back. While text is being typed, shortcuts and navigation
// are skipped, but touches and the wheel still work.
void Ui::OnInput() {
    const Input& input = Use<Input>();
    Pointers& pointers = parts->pointers;
    pointers.CancelLost();
    for (const TouchEvent& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Down) parts->focus.SetShown(false);
        pointers.Touch(touch, Scale());
    }
    if (input.Wheel() != 0) pointers.Wheel(input.MousePosition(), input.Wheel());
    if (input.IsCapturingText()) return;
    if (pointers.PressShortcuts()) parts->focus.SetShown(true);
    Navigate(!pointers.IsShortcutHeld());
}

void Ui::Navigate(bool listens) {
    Focus& focus = parts->focus;
    // Such a canvas leaves the keys to the game, unless a modal widget is open and needs them.
    if (!HasModal() && std::ranges::any_of(canvases, &Canvas::steersGame)) return focus.Suspend();
    const Control* before = focus.Current();
    focus.Update(listens);
    // Silent when nothing had the focus before, or when it moved because its old control stopped
    // being usable.
    if (before && focus.Current() != before && before->IsUsable()) PlaySound(parts->theme.focusSound);
}

void Ui::Paint(Painter& painter) {
    Arrange();
    parts->atlas.Tidy();
    parts->arrangement.Paint({painter, parts->atlas, parts->fonts, Mat3(1), Scale(), 1});
    PaintFocus(painter);
}

void Ui::PaintFocus(Painter& painter) {
    const Widget* widget = Focused() ? &Focused()->GetWidget() : nullptr;
    if (!widget || !widget->IsVisible()) return;
    const Theme& theme = parts->theme;
    const bool round = LooksRound(*widget);
    const Asset<Sprite> ring(round ? theme.roundFocus : theme.focus);
    if (!ring) return;

    // The ring breathes by its scale, so that it is drawn from one picture.
    const float scale = Scale();
    const Rect target = widget->VisibleRect();
    // In units and without the breath, so the size asked of the atlas stays the same through the
    // swing.
    const Vec2 size = glm::round(widget->Size() + 2 * theme.focusMargin);
    const float margin = theme.focusMargin + kFocusSwell * static_cast<float>(std::sin(Time().realNow * kFocusBreath));
    // For a widget of 100x40 units with a margin of 6 at scale 2, the size is 112x52 and the
    // target 200x80 pixels. With the sine at 0 the stretch is 224/112 = 2. At its peak the margin
    // is 7.5 and the stretch 230/112, about 2.05.
    const Vec2 stretch = (target.size + 2 * margin * scale) / size;
    const Mat3 toScreen(Vec3(stretch.x, 0, 0), Vec3(0, stretch.y, 0), Vec3(target.min - margin * scale, 1));
    const Brush brush{painter, parts->atlas, parts->fonts, toScreen, scale, 1};
    const Rect rect{Vec2(0), size};
    round ? brush.Quad(brush.atlas.Of(*ring, size * scale), rect, {}) : brush.Sliced(*ring, rect, rect, {});
}

}
