/*
 * Starts voices on `Audio` and keeps them following the component's settings. `PlayDelayed` makes
 * the `main` voice, and one-shots sound beside it. Both go through `Start`, and `Audio` calls
 * `Steer` on each voice that still has its source before advancing it. `Audio` drops ended voices
 * from its own list at the end of a frame; the list here is pruned in `Start`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_tap.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"

namespace engine::inline audio {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("takes", &AudioSource::takes)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("spatial", &AudioSource::spatial)
        .Field("range", &AudioSource::range)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("ducksMusic", &AudioSource::ducksMusic)
        .Action("PlayAudio", &AudioSource::Play)
        .Action("StopAudio", &AudioSource::Stop)
        .Method("PlayTake", &AudioSource::PlayTake);
}

void AudioSource::Check() {
    if (!takes.empty() && Use<Assets>().List<Sound>(takes).empty()) Report(fmt::format("no sounds in '{}'", takes));
}

void AudioSource::OnCreate() {
    // Decoded with the level, not at the first bump.
    if (!takes.empty()) Use<Audio>().Takes(takes);
}

void AudioSource::OnEnable() {
    if (playOnStart) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    // A paused source goes on from where it was instead of starting anew.
    if (std::ranges::any_of(voices, &Voice::paused)) return Resume();
    if (main) {
        // A take that has begun rings out under the next one; a loop, a single clip or a voice not
        // yet begun is ended.
        const bool ringsOut = !takes.empty() && !main->loop && main->begun;
        main->ended |= !ringsOut;
        // It keeps the volume that it had, whatever the next one is given.
        main->source = nullptr;
    }
    // The tap was made for the old voice's sound.
    tap.reset();
    // `main` becomes null if `Start` refuses because the source is off. The voice is first steered
    // before `main` points to it, so it can be marked as looping only when `Audio` steers it again
    // at the end of the frame.
    main = Start({.sound = takes.empty() ? clip : Use<Audio>().Draw(takes), .delay = std::max(0.0f, seconds)});
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float share) {
    Start({.sound = sound, .share = share});
}

void AudioSource::PlayTake(const std::string& name) {
    PlayOneShot(Use<Audio>().Draw(name));
}

std::shared_ptr<Voice> AudioSource::Start(Voice voice) {
    if (!IsEnabled() || !Owner().IsActive()) return nullptr;
    std::erase_if(voices, [](const auto& old) { return old->ended; });
    voice.source = this;
    Steer(voice);
    return voices.emplace_back(Use<Audio>().Start(std::move(voice)));
}

void AudioSource::Steer(Voice& voice) const {
    constexpr float kLowestPitch = 0.01f;
    constexpr float kHighestPitch = 4;
    voice.volume = Clamp01(volume) * voice.share;
    voice.pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
    // Only the main voice may loop; one-shots play once.
    voice.loop = loop && &voice == main.get();
    voice.spatial = spatial;
    voice.position = Owner().Position();
    voice.range = range;
    voice.ducksMusic = ducksMusic;
    voice.ignoreListenerVolume = ignoreListenerVolume;
}

void AudioSource::Stop() {
    for (const auto& voice : voices) voice->ended = true;
    voices.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::SetPaused(bool value) {
    // An ended voice is never left paused, or `PlayDelayed` would take it for something to resume.
    for (const auto& voice : voices) voice->paused = value && !voice->ended;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](const auto& voice) { return !voice->ended && !voice->paused; });
}

float AudioSource::PlaybackTime() const {
    return main && !main->ended ? static_cast<float>(main->time) : 0;
}

void AudioSource::ReadPlayed(int channel, std::span<float> samples) {
    // Filled first, so that the early return leaves silence.
    std::ranges::fill(samples, 0);
    if (!main || main->ended || main->paused) return;
    // A voice without a sound is ended from the start, so it never gets this far.
    if (!tap) tap = std::make_shared<SoundTap>(*main->sound);
    tap->Read(main->time, channel, samples);
}

}
