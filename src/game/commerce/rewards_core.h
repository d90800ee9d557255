#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/commerce/moment.h"
#include "game/foundation/texts/text_id.h"

namespace engine::inline ui {
struct Sprite;
}

namespace game::inline commerce {

/// What a day of the calendar, or the hourly reward, pays.
struct Reward {
    static void Describe(Type<Reward>& type);

    /// What is paid: the coin word's text id, or that of another prize.
    TextId unit{206};
    /// Coins.
    int reward = 0;
    Asset<Sprite> sprite;
};

/// What the daily and the hourly reward share: waiting for the time that they go by, and the keys of their saves.
class DailyRewardsCore : public Component {
public:
    bool IsInitialized() const { return isInitialized; }
    /// The time as the rewards see it.
    Moment Now() const;

    /// Raised once the time is known, with whether it could not be, and why.
    Signal<bool, std::string> onInitialize;

protected:
    static void DescribeCore(auto& type) { type.Field("instanceId", &DailyRewardsCore::instanceId); }

    /// A key of the save; several of one kind keep theirs apart by `instanceId`.
    std::string Key(std::string_view name) const;
    virtual void OnTimeKnown() = 0;

    void OnStart() override;

private:
    void TimeKnown();

    int instanceId = 0;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    Connection waiting;
};

}
