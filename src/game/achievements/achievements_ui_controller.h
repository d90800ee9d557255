#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Widget;
}

namespace game::inline foundation {
class UIPool;
}

namespace game::inline achievements {

class UIItem;

/// The achievements screen: a button, and the scrolling list that it opens.
class AchievementsUIController : public Component {
public:
    static void Describe(Type<AchievementsUIController>& type);

    void Show() { panel->SetActive(true); }
    void Hide() { panel->SetActive(false); }
    void OnLanguageChange();

    Ref<Object> panel;

private:
    void OnStart() override;

    Ref<Widget> content;
    Ref<UIPool> uiPool;
    /// From one row to the next.
    int offsetY = 170;
    /// In the order of the achievements.
    std::vector<Ref<UIItem>> uiItems;
};

}
