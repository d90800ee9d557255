#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Button;
class Image;
class Label;
}

namespace game::inline commerce {
class TimedRewards;
}

namespace game::inline menu {

/// The hourly gift in the menu: its countdown, the button that claims it once it is ready, and what it gave. It sits
/// on the object of its `TimedRewards`.
class TimedRewardsInterface : public Component {
public:
    static void Describe(Type<TimedRewardsInterface>& type);

    void ClaimReward(int index);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCanClaim();
    void Claim();
    void CloseReward();

    /// The gift, hidden until the time is known.
    Ref<Object> canvas;
    Ref<Button> buttonClaim;
    Ref<Label> textInfo;
    /// Shown while the gift can be claimed.
    Ref<Object> ready;
    Ref<Object> panelReward;
    Ref<Label> textReward;
    Ref<Image> imageRewardMessage;

    Ref<TimedRewards> timedRewards;
    Connection initialized, canClaim, claimed;
};

}
