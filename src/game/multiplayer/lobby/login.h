#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline audio {
class AudioSource;
class Sound;
}
namespace engine::inline ui {
class Button;
class TextField;
}

namespace game::inline multiplayer {

class connexion;

/// The lobby scene's login with the cat's name.
class VerifLogin : public Component {
public:
    static void Describe(Type<VerifLogin>& type);

    void Login();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<TextField> textlogin;
    Ref<Button> valider;
    Ref<connexion> connQuorix;
    /// When the word filter refuses the name.
    Asset<Sound> forbidenClip;
    Ref<AudioSource> audioSource;
};

/// Hides what the login shows only to cats.
class LoginItemsSwitcher : public Component {
public:
    static void Describe(Type<LoginItemsSwitcher>& type);

private:
    void OnStart() override;

    std::vector<Ref<Object>> objectsToHide_forDog;
};

}
