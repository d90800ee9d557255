#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"
#include "game/commerce/moment.h"

namespace services::inline http {
class Http;
}

namespace game::inline commerce {

/// A time service that answers with JSON holding "currentDateTime" or "datetime".
struct CloudClock {
    static void Describe(Type<CloudClock>& type);

    /// For the log.
    std::string name;
    std::string url;
};

/// The settings of assets/settings/clocks.yaml, which says what each is for.
struct ClockSettings {
    static void Describe(Type<ClockSettings>& type);

    std::vector<CloudClock> cloudClockList;
    int maxRetries = 3;
    float timeoutSeconds = 8;
    int maxBytes = 16 * 1024;
    std::string certificates;
};

/// The time that the daily and the hourly reward go by. It asks the clocks in turn, once a run, and from then on
/// counts the frames on from their answer. With no clocks set it starts from the device's own time, and takes that
/// again whenever the game comes back from the background. Reached with `Use<CloudClockBuilder>()`.
class CloudClockBuilder : public System {
public:
    enum class State { NotInitialized, Initializing, Initialized, FailedToInitialize };

    CloudClockBuilder(ClockSettings settings, Http* http);
    ~CloudClockBuilder() override;

    /// Starts asking, unless that has begun already. `ready` is raised when the time is known, or cannot be.
    void InitializeCloudClock();
    State GetState() const { return currentState; }
    bool UsesNetwork() const { return !settings.cloudClockList.empty(); }
    /// Only once the state is `Initialized`.
    Moment Now() const { return cloudClockDate; }
    const std::string& ErrorMessage() const { return errorMessage; }

    Signal<> ready;

    void AfterPhysics() override;

private:
    void Ask(size_t clock, int attempt);
    void Fail(size_t clock, int attempt, std::string error);

    ClockSettings settings;
    Http* http;
    State currentState = State::NotInitialized;
    std::string errorMessage;
    /// What the clock said, moved on by every frame since.
    Moment cloudClockDate{};
    Connection resuming;
};

/// Reads a time service's answer: nothing if it holds no time that parses.
std::optional<Moment> ReadClockAnswer(std::string_view body);

}
