#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}
namespace engine::inline render {
class Camera;
}

namespace game::inline commerce {

class CoinShopPurchaseButton;

/// One thing on the coin shop's turntable: here, a pack of coins.
class ItemsManager : public Component {
public:
    static void Describe(Type<ItemsManager>& type);

    /// The coins that its label shows.
    int value = 0;
    /// The coins in its product's id.
    int NakupAvailableAtLvl = 0;
    /// The start of its product's id.
    std::string ID;
    /// The clip that a tap on it plays, if it has one.
    std::string CustomAnimation;
};

/// Lays the items, its object's children, out on a circle round it, and puts the camera in front of the first.
class SelectorEditor : public Component {
public:
    static void Describe(Type<SelectorEditor>& type);
    void Arrange();

    Ref<Camera> MenuCamera;
    float CameraOffset = 2;
    Vec3 CameraPosition{0};
    Vec3 CameraRotation{0};
    float Radius = 3;
    std::vector<Ref<Object>> Items;
    float angle = 0;

private:
    void Touchable(Object& item);
};

/// The coin shop's turntable: dragged, tapped or turned with the arrow keys, it brings one pack to the front, whose
/// label and price it shows beside the button that buys it.
class SelectorManager : public Component {
public:
    static void Describe(Type<SelectorManager>& type);

    void UpdateValues();
    /// The coin line, half a second after a purchase.
    Routine UpdateValue();
    void Pressed(bool right);
    void Action();
    void UpdateTextIAP();

    Ref<CoinShopPurchaseButton> PurchaseButton;
    float SelectionSpeed = 6;
    /// Degrees of turn for each pixel dragged.
    float DragSpeed = 0.3f;
    /// Degrees a second at which the pack in front spins.
    float RotationItem = 3;
    /// Counted from 1.
    int FirstItem = 1;
    bool RotateItem = true;
    Vec3 RotationVector{0, 1, 0};
    std::string AnimToPlay;
    int IndexSelected = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Drag();
    void Release(Vec2 pointer);
    void Turn();
    int Count() const { return static_cast<int>(Items.size()); }
    ItemsManager* Current() const;
    void SpinCurrent();

    std::vector<Ref<Object>> Items;
    Ref<Label> TextSelectedName, TextTotalCoins;
    Ref<Camera> cam;
    bool pressed = false;
    float angle = 0;
    std::optional<Vec2> MouseStartPos;
    float startYaw = 0;
    Vec2 Deltamouse{0};
};

/// Hides the shop's hint for good once the player has turned beyond the first packs.
class hideTutorial : public Component {
public:
    static void Describe(Type<hideTutorial>& type);

    std::vector<Ref<SelectorManager>> selectorManager;

private:
    void OnStart() override;
    void OnFrame() override;
};

}
