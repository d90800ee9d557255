/*
 * Keeps every voice's clock, works out how loud each one is and hands the audible ones to the
 * mixer. `OnFrameEnd` sets the order: record what the last `Mix` set up, steer and advance the
 * voices, drop the ended ones, duck the music, then mix afresh. Without a mixer the clocks still
 * run and nothing is heard.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"

namespace engine::inline audio {
namespace {

constexpr float kInaudible = 0.002f;

void Advance(Voice& voice, float deltaTime) {
    // The first call only marks the voice as begun, so it is mixed from its very start. A voice
    // with no sound is ended already, and returns here before `sound` is used.
    if (!std::exchange(voice.begun, true) || voice.paused || voice.ended) return;
    // A delay that ends within the frame leaves the rest for playing: of 0.016 seconds, 0.01 is
    // waited and 0.006 played.
    const float waited = std::min(voice.delay, deltaTime);
    voice.delay -= waited;
    voice.time += (deltaTime - waited) * voice.pitch;
    const double duration = voice.sound->Duration();
    if (voice.time < duration) return;
    voice.ended = !voice.loop;
    voice.time = std::fmod(voice.time, duration);
}

/// Things that crash together share the loudness of one, so that the limiter need not squeeze the music with them.
void ShareLoudness(std::vector<std::shared_ptr<Voice>> voices) {
    constexpr float kCrashSeconds = 0.3f;
    std::erase_if(voices, [](const auto& voice) { return !voice->spatial || voice->loop; });
    float power = 0;
    for (const auto& voice : voices) {
        // Copies of one take that run in step add up far more than different sounds do.
        float inStep = 0;
        for (const auto& other : voices) {
            if (other->sound == voice->sound && other->time == voice->time) inStep += other->gain;
        }
        // Four copies that have just begun in step at gain 1 make a power of 16 and end at 0.25
        // each; four different sounds make 4 and end at 0.5. Older ones count for less as they die
        // away.
        power += voice->gain * inStep * std::exp(static_cast<float>(-voice->time) / kCrashSeconds);
    }
    for (const auto& voice : voices) voice->gain /= std::sqrt(std::max(1.0f, power));
}

}

void Recording::SaveWav(const std::filesystem::path& file) const {
    WriteWav(file, samples, Mixer::kChannels, Mixer::kRate);
}

Audio::Audio(Output output) {
    if (output != Output::Speakers) return;
    mixer = Mixer::OpenSpeakers();
    if (!mixer) LogWarning("No sound card could be opened, so the game is silent.");
}

// Defined here, where `Mixer` is a complete type, as destroying the `unique_ptr` needs.
Audio::~Audio() = default;

void Audio::PlayFlat(std::string_view name, float volume, float pitch) {
    Start({.sound = Draw(name), .volume = volume, .pitch = pitch});
}

void Audio::PlayAt(const Asset<Sound>& sound, Vec3 position, float volume) {
    Start({.sound = sound, .volume = volume, .spatial = true, .position = position});
}

std::shared_ptr<Voice> Audio::Start(Voice voice) {
    // A voice with no sound still goes on the list and is returned, never null; the next
    // `OnFrameEnd` removes it.
    voice.ended = !voice.sound;
    return voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

Audio::Folder& Audio::FolderOf(std::string_view name) {
    if (const auto known = folders.find(name); known != folders.end()) return known->second;
    Folder& folder = folders[std::string(name)];
    folder.takes = Use<Assets>().List<Sound>(name);
    // Nothing is listed under the name, so the name itself is tried as one clip.
    if (folder.takes.empty()) folder.takes.emplace_back(name);
    std::erase_if(folder.takes, [](const Asset<Sound>& take) { return !take; });
    return folder;
}

std::span<const Asset<Sound>> Audio::Takes(std::string_view name) {
    return FolderOf(name).takes;
}

Asset<Sound> Audio::Draw(std::string_view name) {
    Folder& folder = FolderOf(name);
    const int count = static_cast<int>(folder.takes.size());
    if (count == 0) return {};
    // Of several takes, moving on by less than `count` cannot come back to the same one: of 3,
    // index 1 is followed by 2 or 0. The first draw starts from -1, so it may move by the full
    // count and reach any of them.
    const int stride = Use<Random>().Int(1, folder.lastDrawn < 0 ? count + 1 : count);
    folder.lastDrawn = (folder.lastDrawn + stride) % count;
    return folder.takes[folder.lastDrawn];
}

void Audio::SetSuspended(bool value) {
    suspended = value;
    if (suspended && mixer) Mix(0);
}

void Audio::StartRecording() {
    if (mixer) throw std::runtime_error("the sound is being mixed already");
    mixer = Mixer::OpenLoopback();
    if (!mixer) throw std::runtime_error("OpenAL has no loopback device");
    recording.emplace();
    // `Record` runs before `Mix` in a frame, so the first stretch needs the voices set up now.
    Mix(0);
}

Recording Audio::StopRecording() {
    if (!recording) return {};
    mixer.reset();
    return *std::exchange(recording, std::nullopt);
}

void Audio::OnFrameEnd() {
    const float deltaTime = Time().realDelta;
    if (recording) Record(deltaTime);
    for (const auto& voice : voices) {
        if (voice->source) voice->source->Steer(*voice);
        Advance(*voice, suspended ? 0 : deltaTime);
    }
    std::erase_if(voices, [](const auto& voice) { return voice->ended; });
    Duck(deltaTime);
    if (mixer) Mix(deltaTime);
}

void Audio::Record(float deltaTime) {
    owed += static_cast<double>(deltaTime) * Mixer::kRate;
    const auto frames = static_cast<size_t>(std::round(owed));
    // Rounding 800.4 leaves 0.4 owed and 800.6 leaves -0.4, so the error is carried on and does
    // not build up.
    owed -= frames;
    recording->samples.resize(recording->samples.size() + frames * Mixer::kChannels);
    mixer->Render(std::span(recording->samples).last(frames * Mixer::kChannels));
}

void Audio::Duck(float deltaTime) {
    constexpr float kDucked = 0.12f;
    constexpr float kDownRate = 6;
    constexpr float kUpRate = 0.8f;
    const bool ducked = listenerVolume > 0 && std::ranges::any_of(voices, &Voice::ducksMusic);
    // The music sinks in about 0.15 seconds, 0.88 at 6 a second, and takes 1.1 to return.
    musicShare = MoveTowards(musicShare, ducked ? kDucked : 1, (ducked ? kDownRate : kUpRate) * deltaTime);
}

void Audio::Locate(Voice& voice) const {
    voice.gain = Clamp01(voice.volume) * (voice.ignoreListenerVolume ? musicShare : Clamp01(listenerVolume));
    voice.bearing = kForward;
    if (!voice.spatial || listeners.empty()) return;
    const Object& ears = listeners.back()->Owner();
    const Vec3 offset = glm::inverse(ears.Rotation()) * (voice.position - ears.Position());
    if (!IsFinite(offset)) return;
    voice.bearing = offset;
    // Up to `range` nothing is lost; at four times the range a quarter is left.
    if (const float distance = glm::length(offset); distance > voice.range) voice.gain *= voice.range / distance;
}

void Audio::Mix(float deltaTime) {
    std::vector<std::shared_ptr<Voice>> heard;
    for (const auto& voice : voices) {
        // Sets `gain` from scratch each time, so the division in `ShareLoudness` never piles up.
        Locate(*voice);
        const bool waits = suspended || voice->paused || voice->delay > 0;
        if (!waits && !voice->ended && voice->gain > kInaudible) heard.push_back(voice);
    }
    // The music and the interface never give way to what goes on in the world.
    std::ranges::stable_sort(heard, std::greater(),
                             [](const auto& voice) { return std::pair(!voice->spatial, voice->gain); });
    heard.resize(std::min(heard.size(), kMostHeard));
    ShareLoudness(heard);
    mixer->Follow(heard, deltaTime);
}

}
