#pragma once

#include "engine/scene/component.h"
#include "game/foundation/texts/text_id.h"

namespace engine::inline audio {
class Sound;
}

namespace game::inline dance {

/// A song of the club, and how hard it is to dance to.
struct SongEntity {
    static void Describe(Type<SongEntity>& type);

    TextId localizedStringID;
    /// Multiplies the beat detector's level.
    float rhythmSensitivity = 60;
    /// Multiplies the speed of the symbols.
    float difficultyMultiplier = 1;
    /// In seconds.
    float minDelayBetweenSymbols = 1;
    bool isBreakdance = false;
    Asset<Sound> audioClip;
};

}
