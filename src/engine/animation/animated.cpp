/*
 * Enlists an animated component when it is enabled, so that the animation system ticks it in each
 * frame, and passes animation events on to the owner as messages. The checks compare the names in
 * clips with the objects and methods that exist.
 */
#include "engine/animation/animated.h"

#include "engine/animation/animation.h"
#include "engine/scene/type.h"

namespace engine::inline animation {

void Animated::Describe(Type<Animated>& type) {
    type.Field("speed", &Animated::speed).Field("realTime", &Animated::realTime);
}

void Animated::OnEnable() {
    Use<Animation>().Enlist(*this);
}

void Animated::Tick() {
    // A negative speed counts as 0, so it cannot run time backwards.
    Guard([this] { Animate((realTime ? Time().realDelta : Time().delta) * std::max(speed, 0.0f)); });
}

void Animated::Send(const AnimationEvent& event) const {
    Owner().Send(event.message, event.value.IsNull() ? Value() : event.value.As<Value>());
}

void Animated::CheckClip(const Clip& clip) const {
    for (const Track& track : clip.tracks) {
        const Channel& channel = track.channel;
        if (ChannelTarget(Owner(), channel).Exists()) continue;
        const std::string what = channel.name.empty() ? "" : fmt::format("{}.{} of ", channel.component, channel.name);
        // The first missing target ends the check, so a clip reports one at most and its events
        // are then not looked at.
        return Report(track.where.Describe(
            fmt::format("the clip '{}' animates {}'{}', which is not there", clip.name, what, channel.object)));
    }
    CheckEvents(clip.events);
}

void Animated::CheckEvents(std::span<const AnimationEvent> events) const {
    for (const AnimationEvent& event : events) {
        const auto hears = [&](const auto& component) { return component->GetType().FindMethod(event.message); };
        if (std::ranges::any_of(Owner().Components(), hears)) continue;
        Report(event.where.Describe(fmt::format("nothing on the object has the method '{}'", event.message)));
    }
}

}
