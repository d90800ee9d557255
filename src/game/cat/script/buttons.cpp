#include "engine/input/input.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_prefabs.h"
#include "services/device/device.h"

namespace game::inline cat {

void kockaskript::Buttons() {
    const Input& input = Use<Input>();
    if (!pause.pauzaBool && !konec) {
        if (!catMovement->IsActing()) JumpButton();
        if (input.ButtonDown("Use")) UseButton();
        SkateButtons();
    }
    if (input.ButtonDown("Menu")) pause.pauzaBool ? tomenu() : SetPauseState(true);
    if (input.ButtonDown("Back") && pause.pauzaBool) SetPauseState(false);
    // Android's back button. Elsewhere Escape is the pause button's own shortcut.
    if (Use<Device>().isAndroid && input.Held(Key::Escape) && IsSinglePlayer()) SetPauseState(true);
}

void kockaskript::UseButton() {
    // At a board it gets on or off, as the skate key does; a scratch would hold it still there for seconds.
    if (skating.naSkatu) return sesednoutZeSkate();
    if (skating.skate) return nasednoutNaSkate();
    if (!catMovement->IsHeldStill()) skrabani(true);
}

void kockaskript::JumpButton() {
    const Input& input = Use<Input>();
    if ((input.ButtonHeld("Jump") || InputUtils::Jump.IsPressed()) && !jump.skokk) {
        zacatekSkok();
    } else if (input.ButtonUp("Jump") || InputUtils::Jump.IsUp()) {
        skok();
    }
}

void kockaskript::SetPauseState(bool paused) {
    if (konec || !pause.PauseMenuOn || paused == pause.pauzaBool) return;
    pause.pauzaBool = paused;
    ShowPauseMenu(paused);
    GameController::Instance()->GetScenePrefabs().ShowQuestCanvas(!paused);
    SetSkokSlider(0);
    catMovement->OnPause(paused);
}

void kockaskript::ShowPauseMenu(bool show) {
    if (!pauseObj.empty() && pauseObj[kPauseMenu]) pauseObj[kPauseMenu]->SetActive(show);
    ShowPauseButton(!show);
}

void kockaskript::ShowPauseButton(bool show) {
    if (std::ssize(pauseObj) > kPauseButton && pauseObj[kPauseButton]) pauseObj[kPauseButton]->SetActive(show);
}

// A match has a pause of its own, which the match's interface opens.
void kockaskript::OnApplicationPause(bool paused) {
    if (paused && !inMatch) SetPauseState(true);
}

}
