#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
class Sound;
}

namespace game::inline world {

/// A herbalist's elixir of giant growth. The cat that finds it drinks it up: it swells to a giant for a while, big
/// enough to shove whatever it walks into off the tables, with the camera stepping back to keep it in view, and then
/// shrinks back to its own size. Its quest seed sets it off.
class GiantGrowth : public Component, public IExecutable {
public:
    static void Describe(Type<GiantGrowth>& type);

    void Execute() override;

private:
    Routine Grow(Ref<Object> cat);
    /// Sets the cat's size as a share of its own, and steps the follow cameras back by as much.
    void Resize(Object& cat, float size);

    /// What shows of the bottle, which is gone once it has been drunk.
    Ref<Object> bottle;
    Asset<Sound> drinkSound;
    Asset<Sound> growSound;
    Asset<Sound> shrinkSound;
    /// How big the cat grows, as a share of its own size.
    float giantSize = 1.8f;
    /// Seconds that it stays a giant, and that it takes to swell or to shrink.
    float lasts = 20;
    float swell = 1.2f;

    Ref<AudioSource> audioSource;
    float size = 1;
    bool drunk = false;

    void OnCreate() override;
};

}
