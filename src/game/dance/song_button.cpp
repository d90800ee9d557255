/*
 * Turns a click on a song of the list into a call to the music controller, which gets the button
 * itself and can read the song from `Data`.
 */
#include "game/dance/song_button.h"

#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/dance/music_controller.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline dance {

void SongButton::Describe(Type<SongButton>& type) {
    type.Extends<Button>()
        .Field("songEntity", &SongButton::songEntity)
        .Field("musicController", &SongButton::musicController);
}

void SongButton::Click() {
    Button::Click();
    musicController->OnSongclick(*this);
}

void SongButton::Check() {
    Button::Check();
    // A button without a controller may lack a clip.
    if (musicController && !songEntity.audioClip.IsSet()) Report("the song has no clip");
}

void SongButton::OnStart() {
    // A button without a label simply shows no title.
    if (Label* title = Owner().GetInChildren<Label>()) title->text = Localized(songEntity.localizedStringID);
}

}
