/*
 * Keeps up to two playbacks, the current clip and the one it fades from, and moves them on each
 * frame. The calls that start or stop a clip only change this state; `Animate` then advances it,
 * hands the weighted samples to the pose and sends the events that were passed.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/type.h"

namespace engine::inline animation {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Extends<Animated>()
        .Field("clip", &ClipPlayer::clip)
        .Field("clips", &ClipPlayer::clips)
        .Field("model", &ClipPlayer::model)
        .Field("playOnStart", &ClipPlayer::playOnStart)
        .Method("Play", &ClipPlayer::Play)
        .Method("PlayBackwards", &ClipPlayer::PlayBackwards)
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::PlayBackwards(std::string name) {
    const Clip* found = Require(name);
    if (!found) return;
    // There is no blend into a backwards clip, so one that was fading out must go.
    fading.reset();
    current = {found, found->length, -1};
}

void ClipPlayer::CrossFade(std::string name, float seconds) {
    const Clip* found = Require(name);
    // Only a loop running forwards is left alone; the same clip starts afresh if it does not loop
    // or is running backwards.
    if (!found || (current && current->clip == found && found->loops && current->direction > 0)) return;
    // With no one clip to fade from, the fade sets out from the pose as it stands.
    if (!current || fading) pose.CatchUp(seconds);
    // This must come before `current` is replaced. A fade of 0 seconds keeps no old clip, so the
    // new one has full weight at once.
    fading = seconds > 0 ? current : std::nullopt;
    current = Playback{found};
    fadeSeconds = seconds;
    fadeElapsed = 0;
}

void ClipPlayer::Stop() {
    current.reset();
    fading.reset();
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, named] : clips) names.push_back(name);
    if (!model) return names;
    for (const Clip& each : model->clips) names.push_back(each.name);
    return names;
}

void ClipPlayer::Check() {
    if (clip) CheckClip(*clip);
    for (const std::string& name : ClipNames()) {
        if (const Clip* found = Find(name)) CheckClip(*found);
    }
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnStart && clip && !current) Play();
}

void ClipPlayer::OnDisable() {
    Stop();
    pose.ForgetShown();
}

void ClipPlayer::Animate(float deltaTime) {
    if (!current) return;
    fadeElapsed += deltaTime;
    // This also guards the division below: a fade that is left has run for less than
    // `fadeSeconds`, which is therefore above 0.
    if (fadeElapsed >= fadeSeconds) fading.reset();
    // At 0.075 of 0.3 seconds the eased weight is about 0.16, and the old clip gets the other
    // 0.84.
    const float weight = fading ? Ease(Easing::InOut, fadeElapsed / fadeSeconds) : 1;
    const ClipSample sample = current->Advance(deltaTime, weight);
    const ClipSample samples[] = {sample, fading ? fading->Advance(deltaTime, 1 - weight) : ClipSample()};

    const bool pastEnd = current->time < 0 || current->time > sample.span.length;
    // A clip shorter than its fade stays until the fade is over. `sample` is a copy, so the last
    // pose and events still go out after the reset.
    if (pastEnd && !sample.span.loops && fadeElapsed >= fadeSeconds) current.reset();
    pose.Apply(Owner(), std::span(samples, fading ? 2 : 1), deltaTime);
    // Only the current clip sends events; the one fading out is silent.
    for (const AnimationEvent& event : sample.clip->events) {
        if (sample.span.Passes(event.time)) Send(event);
    }
}

ClipSample ClipPlayer::Playback::Advance(float deltaTime, float weight) {
    // A loop keeps its time small, or after some hours a float could no longer hold a frame's step.
    if (clip->loops && time > 2 * clip->length) time -= clip->length;
    const float from = std::exchange(time, time + deltaTime * direction);
    return {clip, {from, time, clip->length, clip->loops}, weight};
}

// The first match wins: `clips`, then the default clip, then the model. An entry in `clips` thus
// hides a model's clip of the same name.
const Clip* ClipPlayer::Find(std::string_view name) const {
    if (const auto named = clips.find(name); named != clips.end()) return named->second.Get();
    if (name.empty() || (clip && clip->name == name)) return clip.Get();
    if (!model) return nullptr;
    const auto found = std::ranges::find(model->clips, name, &Clip::name);
    return found == model->clips.end() ? nullptr : &*found;
}

// A failed search is reported here, and callers return on null before they touch what is playing.
const Clip* ClipPlayer::Require(std::string_view name) const {
    const Clip* found = Find(name);
    if (!found) Report(name.empty() ? "it has no default clip" : fmt::format("it has no clip named '{}'", name));
    return found;
}

}
