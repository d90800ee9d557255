#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Image;
struct Sprite;
class Widget;
}

namespace game::inline dance {

class SymbolsCatching;

/// A row that rises with a symbol in one of its lanes. To reach the top uncaught is a miss.
class UIRowController : public Component {
public:
    static constexpr int kLanes = 4;

    static void Describe(Type<UIRowController>& type);

    void SetImage(const Asset<Sprite>& sprite, int spriteID, int lane);
    /// Rises from where it is, by so many units a second.
    void Play(float unitsPerSecond);
    void Hide();
    /// It is caught: `fx` bursts from its symbol, and a copy of that flies to the score.
    void OnScore(const Asset<Template>& fx);
    /// Marks its symbol as the next to be caught.
    void Highlight(bool value);

    /// Whether it can be caught.
    bool IsVisible() const { return isVisible; }
    int SymbolID() const { return symbolID; }
    float Height() const;
    /// Nothing while it shows no symbol.
    Image* GetActiveImage() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    std::array<Ref<Image>, kLanes> images;
    Ref<Widget> halo;
    Ref<Widget> iconFlyDestination;
    Ref<SymbolsCatching> symbolsCatching;
    float animationEndPositionY = 270;

    Vec2 anchoredPositionDefault{0};
    int symbolID = 0;
    float speed = 0;
    bool isVisible = false;
    bool isRising = false;
};

}
