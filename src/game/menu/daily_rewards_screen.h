#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Image;
class Label;
class Widget;
}

namespace game::inline commerce {
class DailyRewards;
struct Reward;
}

namespace game::inline menu {

/// A day of the calendar.
class DailyRewardUI : public Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    static void Describe(Type<DailyRewardUI>& type);

    void Refresh();

    int day = 1;
    const Reward* reward = nullptr;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

private:
    Ref<Label> textDay, textReward;
    Ref<Image> imageRewardBackground, imageReward;
    /// Shown on a day that has been claimed, and on the one that is due.
    Ref<Object> claimed, available;
    Color colorClaim, colorUnclaimed;
};

/// The calendar's window, its button in the menu with the reminder of a day that is due, and what a claim has won.
/// It sits on the object of its `DailyRewards`.
class DailyRewardsInterface : public Component {
public:
    static void Describe(Type<DailyRewardsInterface>& type);

    void Show();
    void Hide();
    void UpdateUI();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnClaimed(int day);
    void Claim();
    void CloseReward();

    /// The window.
    Ref<Object> canvas;
    /// The calendar's button, and the mark on it while a day is due.
    Ref<Object> button, badge;
    Asset<Template> dailyRewardPrefab;
    Ref<Widget> dailyRewardsGroup;
    Ref<Object> panelReward;
    Ref<Label> textReward;
    Ref<Image> imageReward;
    /// One or the other: claiming a day that is due, or closing the calendar.
    Ref<Object> buttonClaim, buttonClose;
    Ref<Label> textTimeDue;

    Ref<DailyRewards> dailyRewards;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    bool readyToClaim = false;
    Connection initialized, claimedPrize;
};

}
