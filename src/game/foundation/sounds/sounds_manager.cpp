/*
 * Plays random clips from a folder at random intervals. Initialize loads the clips and starts an
 * endless routine, and scene loads set the flag that the routine checks before it plays.
 */
#include "game/foundation/sounds/sounds_manager.h"

#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"

namespace game::inline foundation {

void SoundsManager::Describe(Type<SoundsManager>& type) {
    type.Field("path", &SoundsManager::path).Field("backgroundDelays", &SoundsManager::backgroundDelays);
}

void SoundsManager::Initialize() {
    audioSource = Get<AudioSource>();
    backgroundClips = Use<Assets>().List<Sound>(path);
    // With no clips the routine never starts, so Pick is not called on an empty list.
    if (audioSource && !backgroundClips.empty()) Run(PlayBackground());
}

Routine SoundsManager::PlayBackground() {
    Random& random = Use<Random>();
    for (;;) {
        // With the default delays this waits 5 to 14 seconds. A turn that is skipped is not made
        // up; the next wait simply begins.
        co_await Seconds(static_cast<float>(random.Int(backgroundDelays[0], backgroundDelays[1])));
        if (isEnabled && !audioSource->IsPlaying()) audioSource->PlayOneShot(random.Pick(backgroundClips));
    }
}

void SoundsManager::OnSceneLoaded(const Scene& scene, LoadMode) {
    // The source is null until Initialize has run, and stays so if the object has none.
    if (!audioSource) return;
    isEnabled = GameController::Instance()->CanPlayDefaultMusic(scene.Name());
    isEnabled ? audioSource->Play() : audioSource->Pause();
}

}
