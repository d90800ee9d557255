/*
 * Plays each part of a score by itself through FluidSynth, then levels, pans and mixes the parts
 * and masters the result. Record shares one Sampler among all players, and Play renders the sound
 * between one key event and the next, which is why ListEvents has to sort them. Loudness is
 * measured twice: on each stem before mixing, and on the whole mix at the end.
 */
#include "bake/sound/band.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

#include "bake/sound/mastering.h"

namespace bake::inline sound {
namespace {

/// A key going down, or with no velocity coming up.
struct KeyEvent {
    size_t frame = 0;
    int velocity = 0;
    int key = 0;

    // The order of the fields is the order of sorting. At the same frame velocity 0 comes first,
    // so a repeated key is let go before it is struck again.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> ListEvents(const Player& player) {
    constexpr int kHardest = 127;
    std::vector<KeyEvent> events;
    for (const Note& note : player.notes) {
        // Velocity 0 means a release, so even the faintest note gets at least 1.
        events.push_back({ToFrames(note.start), std::max(1, static_cast<int>(note.stress * kHardest)), note.key});
        // Drums are never released and ring out by themselves.
        if (!player.drums) events.push_back({ToFrames(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

/// FluidSynth, playing one instrument at a time with no effects of its own.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont) {
        // The synthesiser is made from these settings, so they have to be filled in first.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.polyphony", 64);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings.get(), off, 0);
        }
        synth.reset(NewSynth(settings.get()));
        font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot read {}", soundFont.string()));
    }

    Wave Play(const Player& player, size_t length) {
        constexpr int kDrumBank = 128;
        // All parts use channel 0, and what still rings from the last one must not leak into this
        // stem.
        fluid_synth_all_sounds_off(synth.get(), 0);
        if (fluid_synth_program_select(synth.get(), 0, font, player.drums ? kDrumBank : 0, player.program) !=
            FLUID_OK) {
            throw std::runtime_error(fmt::format("there is no program {} for '{}'", player.program, player.name));
        }
        Wave wave(2, Samples(length));
        size_t done = 0;
        const auto renderTo = [&](size_t frame) {
            // Events beyond the end are held to `length`: with 900 of 1000 frames done, an event
            // at 1200 renders 100 and any later one none.
            const int frames = static_cast<int>(std::min(frame, length) - done);
            fluid_synth_write_float(synth.get(), frames, wave[0].data() + done, 0, 1, wave[1].data() + done, 0, 1);
            done += frames;
        };
        // A key that is struck again while it rings comes up only with the last of its notes.
        std::array<int, 128> held{};
        for (const KeyEvent& event : ListEvents(player)) {
            renderTo(event.frame);
            // For a key held from 0 to 2 and again from 1 to 3 the count goes 1, 2, 1, 0, so only
            // the release at 3 is sent. A key outside 0 to 127 throws.
            const int notes = held.at(event.key) += event.velocity > 0 ? 1 : -1;
            if (event.velocity > 0 || notes == 0) fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
        }
        renderTo(length);
        return wave;
    }

private:
    /// The first synthesiser fills tables that all share, so no other may start meanwhile.
    static fluid_synth_t* NewSynth(fluid_settings_t* settings) {
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        return new_fluid_synth(settings);
    }

    // Declared before the synthesiser so as to be destroyed after it, since it must outlive what
    // was made from it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = 0;
};

}

Wave Record(const Score& score, const std::filesystem::path& soundFont) {
    constexpr float kHallSeconds = 1.6f;
    constexpr float kLongestJingle = 20;
    const size_t length = ToFrames(score.length);
    Sampler sampler(soundFont);
    Wave mix(2);
    Samples toHall;
    for (const Player& player : score.players) {
        // The bank's instruments differ widely in strength, so each is measured before it is given its level.
        const Wave stem = sampler.Play(player, length);
        // A stem measured at -20 decibels with a level of -14 is raised by 6.
        const float gain = FromDecibels(player.level - MeanLoudness(stem));
        for (const int side : {0, 1}) {
            // The squares of the two sides add up to 2 at any pan from -1 to 1, which keeps the
            // power even: 0.5 gives about 0.71 and 1.22.
            MixIn(mix[side], stem[side], 0, gain * std::sqrt(side == 0 ? 1 - player.pan : 1 + player.pan));
            // The hall is fed in mono, with half of each side, and takes no notice of the pan.
            MixIn(toHall, stem[side], 0, gain * player.reverb / 2);
        }
    }
    const Wave hall = Reverberate(toHall, kHallSeconds);
    // Only the hall's first `length` frames are used, so that its echo does not lengthen the mix.
    for (const int side : {0, 1}) MixIn(mix[side], std::span(hall[side]).first(length), 0, score.reverb);
    if (score.mono) {
        MixIn(mix[0], mix[1]);
        mix.pop_back();
    }
    RemoveRumble(mix);
    Trim(mix);
    // A short piece is matched by its loudest part, as effects are, and a longer one by its mean.
    const bool jingle = score.length < kLongestJingle;
    Amplify(mix, FromDecibels(jingle ? kEffectLoudness - PeakLoudness(mix) : kMusicLoudness - MeanLoudness(mix)));
    // Comes last, because the gain before it may push peaks too high.
    Limit(mix);
    return mix;
}

}
