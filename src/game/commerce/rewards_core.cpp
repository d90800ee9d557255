/*
 * Holds the start that reward components share: OnStart sets the clock going, and TimeKnown passes
 * the outcome to the subclass and to the listeners of onInitialize.
 */
#include "game/commerce/rewards_core.h"

#include "engine/scene/type.h"
#include "engine/ui/paint/sprite.h"
#include "game/commerce/network_clock.h"

namespace game::inline commerce {

void Reward::Describe(Type<Reward>& type) {
    type.Field("unit", &Reward::unit).Field("reward", &Reward::reward).Field("sprite", &Reward::sprite);
}

Moment DailyRewardsCore::Now() const {
    return Use<CloudClockBuilder>().Now();
}

std::string DailyRewardsCore::Key(std::string_view name) const {
    // Instance 0 uses the bare name; for instance 2, "day" becomes "day_2".
    return instanceId == 0 ? std::string(name) : fmt::format("{}_{}", name, instanceId);
}

void DailyRewardsCore::OnStart() {
    CloudClockBuilder& clock = Use<CloudClockBuilder>();
    clock.InitializeCloudClock();
    // A clock that has already finished will not raise `ready` again, so its outcome is taken at
    // once.
    if (clock.GetState() == CloudClockBuilder::State::Initializing) {
        waiting = clock.ready.Connect([this] { TimeKnown(); });
    } else {
        TimeKnown();
    }
}

void DailyRewardsCore::TimeKnown() {
    waiting.reset();
    const CloudClockBuilder& clock = Use<CloudClockBuilder>();
    if (clock.GetState() != CloudClockBuilder::State::Initialized) {
        isErrorConnect = true;
        errorMessage = clock.ErrorMessage();
        onInitialize.Raise(true, errorMessage);
        return;
    }
    isInitialized = true;
    // The subclass goes first, so listeners find its state already set up. After a failure it is
    // not called.
    OnTimeKnown();
    onInitialize.Raise(false, "");
}

}
