#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"
#include "engine/scene/use.h"

namespace engine::inline render {
class Painter;
}

namespace engine::inline ui {

class Canvas;
class Control;
class Fonts;
class Label;
class Widget;

/// Arranges and paints the canvases, and hands the player's input to their controls. It comes after `Input`.
class Ui : public System {
public:
    Ui();
    ~Ui() override;

    /// In pixels. It follows the renderer's, if there is one.
    void SetScreenSize(Vec2 pixels) { screen = pixels; }
    Vec2 ScreenSize() const { return screen; }
    /// The smallest screen, in units: any window shows at least this much.
    Vec2 ReferenceSize() const;
    /// Pixels to a unit of the interface.
    float Scale() const;
    /// A language tag such as "ja", which chooses among regional forms of the same character.
    void SetLanguage(std::string_view tag);

    /// Places every widget now, rather than at the end of the frame.
    void Arrange();
    /// The widget that would take a press at a pixel; nothing if that reaches the scene behind.
    Widget* WidgetAt(Vec2 pixel) const;
    /// The labels that show something on the screen, from the bottom one to the top.
    std::vector<Label*> VisibleLabels() const;
    bool HasModal() const;

    /// The control that shows the focus, if the player is using keys or a gamepad.
    Control* Focused() const;
    void SetFocus(Control& control);

    // For the toolkit's own components.
    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    Fonts& GetFonts();
    void PlaySound(const std::string& sound) const;

    void OnInput() override;
    void OnPresent() override { Arrange(); }
    void Paint(Painter& painter);

private:
    struct Parts;

    void Navigate(bool listens);
    void PaintFocus(Painter& painter);

    Vec2 screen;
    std::vector<Canvas*> canvases;
    std::unique_ptr<Parts> parts;
};

}
