#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class Camera;
}
namespace engine::inline ui {
class Image;
class Label;
}

namespace game::inline multiplayer {

class RoomMultiplayerMenu;

/// One line of the scoreboard: a player's name and score, in yellow for this game's own player.
class ScoreboardRow : public Component {
public:
    static void Describe(Type<ScoreboardRow>& type);

    void SetName(const std::string& name);
    void SetScore(const std::string& score);
    const std::string& GetName() const;
    const std::string& GetScore() const;
    void SetColor(Color color);
    void Reset();

private:
    Ref<Label> label, labelScore;
    Ref<Image> image;
};

/// The match on screen: the start screen, the round's countdown, the scoreboard of the five best with the leader's
/// name, the pause screen with everyone's results and the way out, and the final screen.
class UIRootControllerMP : public Component {
public:
    static void Describe(Type<UIRootControllerMP>& type);

    void SetCountDown(const std::string& text);
    void OnRoundEnded(const std::string& text);
    void OnPause();
    void OnLeave();
    bool IsPaused() const { return isPaused; }

private:
    static constexpr int kMaxPlayersCount = 5;
    static constexpr int kLazyUpdateInterval = 6;

    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void Refresh();
    /// An interstitial after the round, if the game has ads at all.
    void ShowInterstitialSafe();

    Ref<Label> countdown;
    Ref<Label> leadingPlayer;
    /// Rows for the scoreboard, and the result lines of the pause screen.
    std::vector<Ref<ScoreboardRow>> rows, results;
    Ref<Object> pauseButton, pauseScreen, startScreen, finalScreen;
    Ref<RoomMultiplayerMenu> roomMultiplayerMenu;
    /// How many rows are in use.
    int activeRows = 0;
    bool isInitialized = false;
    bool isPaused = false;
};

/// The names of the other players over their cats, as plain text.
class PlayerNames : public Component {
public:
    static void Describe(Type<PlayerNames>& type);

private:
    static constexpr int kLabels = 9;

    void OnStart() override;
    void OnLateFrame() override;

    std::vector<Ref<Label>> texts;
    Ref<RoomMultiplayerMenu> roomMultiplayerMenu;
    Ref<Camera> m_camera;
    /// How far above its cat a name floats.
    float offsetY = 0.2f;
    bool isInitialized = false;
};

}
