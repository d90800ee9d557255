/*
 * Exposes the sound sources as fields and plays the announcer's by index.
 */
#include "game/dance/sfx_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline dance {

void SfxController::Describe(Type<SfxController>& type) {
    type.Field("score", &SfxController::score)
        .Field("comboUp", &SfxController::comboUp)
        .Field("fail", &SfxController::fail)
        .Field("win", &SfxController::win)
        .Field("announcerSounds", &SfxController::announcerSounds);
}

void SfxController::PlayAnnouncerSound(int id) {
    // `at` throws if the list is too short. Multipliers up to 4 need five entries, counting
    // `kGetReady`.
    announcerSounds.at(id)->Play();
}

}
