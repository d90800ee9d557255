/*
 * Gets the time once, from a list of web clocks or from the device if the list is empty, and then
 * moves it on by each frame's length. InitializeCloudClock starts this, Ask sends one request, and
 * its callback either stores the time or calls Fail, which retries, turns to the next clock or
 * gives up. The state is set before `ready` is raised, so a listener can read the outcome from it.
 */
#include "game/commerce/network_clock.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "services/http/http.h"

namespace game::inline commerce {

void CloudClock::Describe(Type<CloudClock>& type) {
    type.Field("name", &CloudClock::name).Field("url", &CloudClock::url);
}

void ClockSettings::Describe(Type<ClockSettings>& type) {
    type.Field("cloudClockList", &ClockSettings::cloudClockList)
        .Field("maxRetries", &ClockSettings::maxRetries)
        .Field("timeoutSeconds", &ClockSettings::timeoutSeconds)
        .Field("maxBytes", &ClockSettings::maxBytes)
        .Field("certificates", &ClockSettings::certificates);
}

std::optional<Moment> ReadClockAnswer(std::string_view body) {
    // The last argument turns exceptions off: a malformed body gives a discarded value, which is
    // no object and so ends at the next check.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    for (const char* member : {"currentDateTime", "datetime"}) {
        const auto found = answer.find(member);
        // The first member that holds a non-empty string decides. If it does not parse, the other
        // one is not tried.
        if (found != answer.end() && found->is_string() && !found->get_ref<const std::string&>().empty()) {
            return ParseMoment(found->get_ref<const std::string&>());
        }
    }
    return std::nullopt;
}

CloudClockBuilder::CloudClockBuilder(ClockSettings settings, Http* http) : settings(std::move(settings)), http(http) {
    if (Input* input = TryUse<Input>()) {
        resuming = input->appPaused.Connect([this](bool paused) {
            // The network's time does not count the time away; the device's does.
            if (!paused && currentState == State::Initialized && !UsesNetwork()) cloudClockDate = DeviceNow();
        });
    }
}

CloudClockBuilder::~CloudClockBuilder() = default;

void CloudClockBuilder::InitializeCloudClock() {
    // Several components may call this; only the first call counts, and a failed clock is not
    // asked again.
    if (currentState != State::NotInitialized) return;
    if (!UsesNetwork()) {
        cloudClockDate = DeviceNow();
        currentState = State::Initialized;
        // With no clocks set this is raised inside the call, so a caller that connects afterwards
        // has to look at the state instead.
        ready.Raise();
        return;
    }
    currentState = State::Initializing;
    Ask(0, 1);
}

void CloudClockBuilder::AfterPhysics() {
    if (currentState == State::Initialized) cloudClockDate += SpanOf(Time().realDelta);
}

void CloudClockBuilder::Ask(size_t clock, int attempt) {
    // A negative maxBytes would turn into a huge size_t, so it is held at 0 or above.
    HttpRequest request{.url = settings.cloudClockList[clock].url,
                        .timeoutSeconds = settings.timeoutSeconds,
                        .maxBytes = static_cast<size_t>(std::max(settings.maxBytes, 0)),
                        .certificates = settings.certificates};
    http->Get(std::move(request), [this, clock, attempt](HttpAnswer answer) {
        if (!answer.ok) return Fail(clock, attempt, std::move(answer.error));
        const std::optional<Moment> moment = ReadClockAnswer(answer.body);
        if (!moment) return Fail(clock, attempt, "the answer holds no time");
        cloudClockDate = *moment;
        currentState = State::Initialized;
        LogInfo("The time is {}, says {}.", FormatMoment(cloudClockDate), settings.cloudClockList[clock].name);
        ready.Raise();
    });
}

void CloudClockBuilder::Fail(size_t clock, int attempt, std::string error) {
    const std::string& name = settings.cloudClockList[clock].name;
    errorMessage = std::move(error);
    // Attempts count from 1, so maxRetries is the number of requests to one clock: with 3, the
    // first two failures ask again and the third moves on. At 0 or below a clock is still asked
    // once.
    if (attempt < settings.maxRetries) {
        LogWarning("Error Loading Cloud Clock {}. Retrying connection {}", name, attempt);
        return Ask(clock, attempt + 1);
    }
    LogError("Error Loading Cloud Clock: {} Error:{}", name, errorMessage);
    // The next clock starts again at attempt 1, so two clocks with maxRetries at 3 can take six
    // requests before the state becomes FailedToInitialize.
    if (clock + 1 < settings.cloudClockList.size()) return Ask(clock + 1, 1);
    currentState = State::FailedToInitialize;
    ready.Raise();
}

}
