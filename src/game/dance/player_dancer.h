#pragma once

#include "game/dance/song_follower.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline dance {

class UISymbolsGenerator;

/// A class of dance moves, by its number in the animator.
enum class RhytmType { Idle = -1, VerySlowRhytm, SlowRhytm, MidRhytm, FastRhytm, BreakdanceRhytm };

/// The class that suits a field with so many symbols on it.
RhytmType RhytmFor(int shownSymbols, bool isBreakdance);

/// Makes the player's cat dance, the wilder the busier the field is.
class PlayerDancer : public SongFollower {
public:
    static void Describe(Type<PlayerDancer>& type);

private:
    void OnStart() override;
    void OnMusicSet(const SongEntity& song) override;
    void OnMusicEnd() override;
    void OnMusicStop() override { OnMusicEnd(); }
    void OnFrame() override;

    bool AnimatorIsPlaying() const;
    void ChangeMove();

    /// The whole seconds between moves, the upper bound excluded.
    int minDanceAnimChangeDelay = 2;
    int maxDanceAnimChangeDelay = 4;
    /// The scene's, if none is given.
    Ref<UISymbolsGenerator> uiSymbolsGenerator;

    Ref<Animator> animation;
    /// Known once the dance has begun.
    std::optional<SongEntity> songEntity;
    /// When the next move is due.
    double timer = 0;
    int lastId = 0;
    bool isFinish = false;
};

}
