#pragma once

#include "engine/ui/button.h"
#include "game/dance/song_entity.h"

namespace game::inline dance {

class MusicController;

/// A song of the list. It shows the title in the first label below it.
class SongButton : public Button {
public:
    static void Describe(Type<SongButton>& type);

    const SongEntity& Data() const { return songEntity; }
    void Click() override;
    void Check() override;

private:
    void OnStart() override;

    SongEntity songEntity;
    Ref<MusicController> musicController;
};

}
