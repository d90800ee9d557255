/*
 * Declares the component that directs a visit to the club. Song events reach it through the
 * overrides of SongFollower, and scene bindings reach its public methods by name.
 */
#pragma once

#include "game/dance/song_follower.h"

namespace game::inline dance {

class CameraController;
class FinalScreenController;
class MusicController;
class SfxController;
class SymbolsCatching;
class UISymbolsGenerator;

/// Leads through a visit to the club: the list of songs, getting ready, the dance, and its end.
class GameManager : public SongFollower {
public:
    static void Describe(Type<GameManager>& type);

    void OnGameOver();
    void Reload();
    void LoadMenu();

private:
    void OnCreate() override;
    void OnStart() override { Run(OfferSongs()); }
    // The song itself is not needed here; that one was chosen is enough to begin.
    void OnMusicSet(const SongEntity&) override { Run(GetReady()); }
    void OnMusicEnd() override;

    Routine OfferSongs();
    Routine GetReady();

    // These references are filled in through Describe and used without a check, so the scene must
    // set them.
    Ref<Object> hudScreen;
    Ref<Object> gameOverScreen;
    Ref<Object> prepareLabel;
    Ref<SymbolsCatching> symbolsCatching;
    Ref<UISymbolsGenerator> uiSymbolsGenerator;
    Ref<MusicController> musicController;
    Ref<SfxController> sfxController;
    Ref<FinalScreenController> finalScreenController;
    Ref<CameraController> cameraController;
};

}
