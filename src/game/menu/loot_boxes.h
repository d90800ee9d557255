#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Button;
class Label;
}

namespace game::inline commerce {
class LootBox;
struct LootPrize;
}

namespace game::inline menu {

class mainmenu;

/// The loot box screen: one box at a time on the rug where the cat sat, its odds and its price, and the opening of
/// one that is bought.
class LootBoxManager : public Component {
public:
    static void Describe(Type<LootBoxManager>& type);

    void ShowLootBoxMenu();
    void HideLootBoxMenu();
    void Right();
    void Left();
    void Buy();

    bool CanBuySelectedLootBox() const;
    LootBox& SelectedLootbox() const { return *lootBoxes.at(lootBoxIndex); }

private:
    void OnCreate() override;
    void RefreshLootBox();
    Routine Open(Ref<LootBox> box, std::vector<LootPrize> prizes);
    Routine Show(LootBox& box, const LootPrize& prize);
    Object* CreateItemPreview(const LootPrize& prize) const;
    /// Clothes and costumes are shown on the cat, which comes back to turn in front of the box in them.
    bool TryOn(const LootPrize& prize);
    void TakeOff();

    /// The boxes, each an object with a `LootBox`.
    Ref<Object> lootBoxesParent;
    /// What the main screen shows, which this one replaces; and its own controls.
    Ref<Object> uiRoot, lootboxUIParent, openButton;
    Ref<Label> nameLabel, priceLabel, descriptionLabel, lootLabel;
    Ref<Button> buyButton;
    /// Stands in for the buy button when the coins are short.
    Ref<Object> shortOfCoins;
    Asset<Template> coinPreview;

    std::vector<Ref<LootBox>> lootBoxes;
    int lootBoxIndex = 0;
    /// Where the cat sat, before it made room for the boxes.
    Ref<Object> cat;
    Vec3 catPosition{0};
    Quat catRotation = kNoRotation;
    /// The camera's pose as the menu began, from which the boxes are seen.
    Vec3 cameraPosition{0};
    Quat cameraRotation = kNoRotation;
    bool isOpening = false;
};

}
