#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace engine::inline audio {

class AudioListener;
class Mixer;

/// A stretch of the mix, left and right in turn.
struct Recording {
    void SaveWav(const std::filesystem::path& file) const;

    std::vector<float> samples;
};

/// Runs every sound on the game's clock, whatever its scale, and lets the loudest be heard.
class Audio : public System {
public:
    enum class Output { None, Speakers };

    /// So many are mixed at once. The others run on unheard.
    static constexpr size_t kMostHeard = 32;

    /// With no sound card it runs as with `Output::None`, mixing nothing.
    explicit Audio(Output output = Output::None);
    ~Audio() override;

    /// Plays a clip, or one of a folder's, from no place: for the interface.
    void PlayFlat(std::string_view name, float volume = 1, float pitch = 1);
    void PlayAt(const Asset<Sound>& sound, Vec3 position, float volume = 1);
    /// The voice is ended at once if its sound is missing.
    std::shared_ptr<Voice> Start(Voice voice);

    /// The sounds in a folder, or the one clip of that name. They are loaded once, and kept.
    std::span<const Asset<Sound>> Takes(std::string_view name);
    /// One of them by chance, never the same twice running.
    Asset<Sound> Draw(std::string_view name);

    /// Silences everything and stops its clock, while the game is in the background.
    void SetSuspended(bool value);

    /// Mixes every frame from now on into a recording. Throws if the mix goes to speakers.
    void StartRecording();
    Recording StopRecording();

    /// The voices that have not ended, oldest first.
    std::span<const std::shared_ptr<Voice>> Voices() const { return voices; }

    /// From 0 to 1. A source may ignore it.
    float listenerVolume = 1;

private:
    friend class AudioListener;

    struct Folder {
        std::vector<Asset<Sound>> takes;
        int lastDrawn = -1;
    };

    void OnFrameEnd() override;
    Folder& FolderOf(std::string_view name);
    void Record(float deltaTime);
    void Duck(float deltaTime);
    void Locate(Voice& voice) const;
    void Mix(float deltaTime);

    std::vector<std::shared_ptr<Voice>> voices;
    /// The one that was enabled last hears.
    std::vector<AudioListener*> listeners;
    std::map<std::string, Folder, std::less<>> folders;
    std::unique_ptr<Mixer> mixer;
    std::optional<Recording> recording;
    /// The part of a sound frame that the recording is behind the clock.
    double owed = 0;
    /// What is left of the music under a jingle.
    float musicShare = 1;
    bool suspended = false;
};

}
