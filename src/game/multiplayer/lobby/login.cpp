/*
 * Fills in a name for the player, checks it and hands it to the lobby's connection. The field
 * starts with the saved name or, without one, a localized default with a random number; the frame
 * handler ties the button to the field's length, and `Login` runs the word filter before passing
 * the name to `connexion`, which may then connect. A second component trims the same screen for
 * dogs.
 */
#include "game/multiplayer/lobby/login.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/lobby/connection.h"
#include "game/multiplayer/lobby/word_filter.h"

namespace game::inline multiplayer {
namespace {

constexpr int kCatNameText = 9011;
constexpr int kDogNameText = 9012;
/// Shorter names than this do not make the button usable.
constexpr size_t kShortestName = 4;

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
// An accented letter stored in two bytes counts once, so the shortest length means the same in
// every script.
size_t CharacterCount(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

}

void VerifLogin::Describe(Type<VerifLogin>& type) {
    type.Field("textlogin", &VerifLogin::textlogin)
        .Field("valider", &VerifLogin::valider)
        .Field("connQuorix", &VerifLogin::connQuorix)
        .Field("forbidenClip", &VerifLogin::forbidenClip)
        .Method("Login", &VerifLogin::Login);
}

void VerifLogin::OnStart() {
    Shield::Instance().Load();
    audioSource = Get<AudioSource>();
    if (std::string stored = Use<Store>().GetString(keys::kLoginName); !stored.empty()) {
        textlogin->text = stored;
        return;
    }
    bool dog = GameController::Instance()->GetPlayerType() == GameController::PlayerType::Dog;
    textlogin->text = Localized(dog ? kDogNameText : kCatNameText) + " " + std::to_string(Use<Random>().Int(0, 999));
}

void VerifLogin::OnFrame() {
    // A name shortened to a few letters keeps the button as it was.
    size_t length = CharacterCount(textlogin->text);
    if (length >= kShortestName) valider->interactable = true;
    if (length == 0) valider->interactable = false;
}

void VerifLogin::Login() {
    std::string name = textlogin->text;
    Shield& filter = Shield::Instance();
    if (filter.IsInitialized() && !filter.Pass(name)) {
        // With the field emptied, the next frame finds a length of zero and disables the button
        // until another name is typed.
        textlogin->text.clear();
        if (audioSource) audioSource->PlayOneShot(forbidenClip);
        return;
    }
    // A name that starts as the default ones do is not worth remembering.
    std::string_view variant = EnumNames(
        GameController::Instance()->GetPlayerType())[static_cast<int>(GameController::Instance()->GetPlayerType())];
    // Only the saving depends on this test; the name goes to the connection either way.
    if (!name.starts_with(variant)) Use<Store>().SetString(keys::kLoginName, name);
    connQuorix->ConnexionLogin(name);
}

void LoginItemsSwitcher::Describe(Type<LoginItemsSwitcher>& type) {
    type.Field("objectsToHide_forDog", &LoginItemsSwitcher::objectsToHide_forDog);
}

void LoginItemsSwitcher::OnStart() {
    // The scene is laid out for cats, so for them nothing has to change.
    if (GameController::Instance()->GetPlayerType() != GameController::PlayerType::Dog) return;
    for (const Ref<Object>& object : objectsToHide_forDog) {
        if (object) object->SetActive(false);
    }
}

}
