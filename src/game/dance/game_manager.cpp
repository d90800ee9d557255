/*
 * Takes the visit from stage to stage by answering song events. The start offers the songs, a
 * chosen song runs GetReady, and the end of the music shows the result and pays for it. Steps that
 * need waiting are routines, while Reload and LoadMenu leave by loading a scene.
 */
#include "game/dance/game_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/dance/camera_controller.h"
#include "game/dance/final_screen_controller.h"
#include "game/dance/music_controller.h"
#include "game/dance/sfx_controller.h"
#include "game/dance/symbols_catching.h"
#include "game/dance/ui_symbols_generator.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"

namespace game::inline dance {
namespace {

constexpr float kSongListDelay = 1;
constexpr float kGetReadyDelay = 1;
// Together with the delay before it, the symbols are released 1 + 3 = 4 seconds after a song is
// chosen. MusicController sets its own delays at the time of the choice, so a change here shifts
// the symbols against the music.
constexpr float kGetReadySeconds = 3;
/// Nobody can dance to silence.
constexpr float kQuietestVolume = 0.1f;

}

// Reload and LoadMenu are each offered under two names, and bindings may use either.
void GameManager::Describe(Type<GameManager>& type) {
    type.Field("hudScreen", &GameManager::hudScreen)
        .Field("gameOverScreen", &GameManager::gameOverScreen)
        .Field("prepareLabel", &GameManager::prepareLabel)
        .Field("symbolsCatching", &GameManager::symbolsCatching)
        .Field("uiSymbolsGenerator", &GameManager::uiSymbolsGenerator)
        .Field("musicController", &GameManager::musicController)
        .Field("sfxController", &GameManager::sfxController)
        .Field("finalScreenController", &GameManager::finalScreenController)
        .Field("cameraController", &GameManager::cameraController)
        .Method("Reload", &GameManager::Reload)
        .Method("OnBackButton", &GameManager::Reload)
        .Method("LoadMenu", &GameManager::LoadMenu)
        .Method("BackToMenu", &GameManager::LoadMenu);
}

void GameManager::OnCreate() {
    hudScreen->SetActive(false);
    prepareLabel->SetActive(false);
}

Routine GameManager::OfferSongs() {
    co_await Seconds(kSongListDelay);
    float& volume = Use<Audio>().listenerVolume;
    // The reference writes to the listener itself: 0.05 is raised to 0.1, and 0.8 stays as it is.
    volume = std::max(volume, kQuietestVolume);
    musicController->ShowScreen();
}

Routine GameManager::GetReady() {
    symbolsCatching->InitButtons();
    co_await Seconds(kGetReadyDelay);
    prepareLabel->SetActive(true);
    sfxController->PlayAnnouncerSound(SfxController::kGetReady);
    co_await Seconds(kGetReadySeconds);
    hudScreen->SetActive(true);
    prepareLabel->SetActive(false);
    // The symbols are let go only once the HUD is up.
    uiSymbolsGenerator->Pause(false);
    cameraController->Play();
}

void GameManager::OnMusicEnd() {
    hudScreen->SetActive(false);
    symbolsCatching->HideButtons();
    const int score = symbolsCatching->GetScore();
    finalScreenController->Initialize(score, uiSymbolsGenerator->GetTotalCount(), symbolsCatching->GetFailedTotal());
    sfxController->win->Play();
    // The score is the prize: the number shown on the final screen is what the player's coins grow
    // by.
    AddToKey(keys::kCoins, score);
}

void GameManager::OnGameOver() {
    gameOverScreen->SetActive(true);
    // Stop raises musicStop and not musicEnd, so a lost dance skips OnMusicEnd and with it the
    // final screen and the coins.
    musicController->Stop();
}

void GameManager::Reload() {
    // Loading the same scene again runs OnStart anew, which leads back to the list of songs.
    Use<Scenes>().Load(ActiveSceneName());
}

void GameManager::LoadMenu() {
    Use<Scenes>().Load(kMenuScene);
}

}
