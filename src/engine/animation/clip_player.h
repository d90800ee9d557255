#pragma once

#include <map>

#include "engine/animation/animated.h"

namespace engine::inline animation {

/// Plays clips by name, with no state machine. A clip that ends or is stopped leaves its last pose. An empty name
/// stands for the default clip.
class ClipPlayer : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// From its start; a loop that is already playing plays on.
    void Play(std::string name = "") { CrossFade(std::move(name), 0); }
    /// From its end to its start.
    void PlayBackwards(std::string name = "");
    void CrossFade(std::string name, float seconds = 0.3f);
    void Stop();

    bool IsPlaying() const { return current.has_value(); }
    bool IsPlayingClip(std::string_view name) const { return current && current->clip == Find(name); }
    /// The names in `clips`, then those of the model's clips.
    std::vector<std::string> ClipNames() const;

    void Check() override;

    /// Whether the default clip starts whenever this is enabled.
    bool playOnStart = true;

private:
    struct Playback {
        ClipSample Advance(float deltaTime, float weight);

        const Clip* clip;
        float time = 0;
        float direction = 1;
    };

    void Animate(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;
    const Clip* Find(std::string_view name) const;
    const Clip* Require(std::string_view name) const;

    /// The default clip, which also goes by its own name.
    Asset<Clip> clip;
    std::map<std::string, Asset<Clip>, std::less<>> clips;
    /// Adds all of a model's clips under their own names.
    Asset<ModelClips> model;

    std::optional<Playback> current;
    std::optional<Playback> fading;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};

}
