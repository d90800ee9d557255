#pragma once

#include "game/dance/song_follower.h"

namespace engine::inline ui {
struct Sprite;
class Widget;
}

namespace game::inline dance {

class UIRowController;

/// Sends up a row with one symbol on the beats of the song, and knows which is the next to be caught.
class UISymbolsGenerator : public SongFollower {
public:
    static constexpr int kNoSymbol = -1;

    static void Describe(Type<UISymbolsGenerator>& type);

    /// Called on each beat.
    void Generate();
    /// Pausing also hides every row.
    void Pause(bool paused);
    bool IsPaused() const { return isPaused; }

    /// The symbol of the highest row that can be caught.
    int GetActualSymbolID() const;
    /// That row is caught.
    void HideFirst();
    /// The rows that show a symbol, one that has just been caught included.
    int ShownCount() const;
    int GetTotalCount() const { return totalCount; }

    void Check() override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnMusicSet(const SongEntity& song) override;
    void OnMusicEnd() override { Pause(true); }

    UIRowController* GetHighestVisibleRow() const;

    /// A symbol's id is its place here.
    std::vector<Asset<Sprite>> symbols;
    /// They are used in turn.
    std::vector<Ref<UIRowController>> rows;
    /// The effect of a catch.
    Asset<Template> uiFx;
    /// Put at the height that a row has reached when its beat is heard.
    Ref<Widget> beatLine;

    int loopCounter = 0;
    int totalCount = 0;
    bool isPaused = true;
    /// In units a second.
    float rowSpeed = 0;
    float minDelayBetweenSymbols = 1;
    /// The earliest time of the next row.
    double symbolDelayTimer = 0;
};

}
