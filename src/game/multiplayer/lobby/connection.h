#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}

namespace game::inline multiplayer {

/// What the lobby scene remembers of the player.
struct globalVariables {
    /// The name given at login.
    static inline std::string pseudo;
};

/// The lobby scene's connection. It connects once a visit: at once, or, when the scene leaves `AutoConnect` off, as
/// the player logs in. It then follows the lobby and the room.
class connexion : public Component {
public:
    static void Describe(Type<connexion>& type);

    /// Names the player and lets the connection start.
    void ConnexionLogin(const std::string& nickname);
    /// Arms one more attempt to connect.
    void change() { ConnectInUpdate = true; }

    bool AutoConnect = true;
    /// Whether the lobby is joined as soon as the server is reached; if not, a random room is.
    bool joinlobby = true;
    bool ConnectInUpdate = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLobbyJoined();

    std::vector<Connection> heard;
};

/// "Connecting . . ." over the lobby scene until the lobby is joined.
class ShowStatus : public Component {
public:
    static void Describe(Type<ShowStatus>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Label> label;
    double shownSince = 0;
};

}
