#pragma once

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine::inline audio {

class SoundTap;

/// Plays sounds from its object. They follow its fields as these change, and stop when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip, or a take, from its beginning; a source that is paused goes on instead.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Adds a sound to whatever is playing. `share` is of the source's volume.
    void PlayOneShot(const Asset<Sound>& sound, float share = 1);
    /// The same with a clip by name, or one of a folder's. Animation events call it.
    void PlayTake(const std::string& name);
    /// These act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// Also true during a delay, and for a one-shot; not while paused.
    bool IsPlaying() const;
    /// How far `Play` has come in its sound, in seconds; 0 once that has ended.
    float PlaybackTime() const;
    /// Fills `samples` with the latest that `Play` has played on one channel, before any volume; silence if nothing
    /// plays.
    void ReadPlayed(int channel, std::span<float> samples);

    Asset<Sound> clip;
    /// A folder. If it is set, each `Play` draws one of its sounds and lets the one before ring out.
    std::string takes;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Whether it is heard from its place. Only a mono sound has a direction.
    bool spatial = true;
    /// Beyond this distance it fades.
    float range = kUsualRange;
    /// Plays whenever it is enabled.
    bool playOnStart = false;
    /// For music, which has a volume of its own.
    bool ignoreListenerVolume = false;
    /// While it plays, such music is turned down: for a jingle, which would clash with it.
    bool ducksMusic = false;

private:
    friend class Audio;

    void Check() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<Voice> Start(Voice voice);
    void Steer(Voice& voice) const;
    void SetPaused(bool value);

    /// What `Play` started last, and all that may still be sounding.
    std::shared_ptr<Voice> main;
    std::vector<std::shared_ptr<Voice>> voices;
    std::shared_ptr<SoundTap> tap;
};

}
