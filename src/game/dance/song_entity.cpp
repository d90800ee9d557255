/*
 * Binds each field of a song to a name, so that a component holding a `SongEntity`, such as
 * `SongButton`, can have it filled in as one field.
 */
#include "game/dance/song_entity.h"

#include "engine/audio/sound.h"
#include "engine/scene/type.h"

namespace game::inline dance {

void SongEntity::Describe(Type<SongEntity>& type) {
    type.Field("localizedStringID", &SongEntity::localizedStringID)
        .Field("rhythmSensitivity", &SongEntity::rhythmSensitivity)
        .Field("difficultyMultiplier", &SongEntity::difficultyMultiplier)
        .Field("minDelayBetweenSymbols", &SongEntity::minDelayBetweenSymbols)
        .Field("isBreakdance", &SongEntity::isBreakdance)
        .Field("audioClip", &SongEntity::audioClip);
}

}
