/*
 * Feeds a fixed pool of rows with random symbols, then treats the highest visible one as the one
 * to catch. OnMusicSet must have run before Generate for a row to move, since it takes speed and
 * minimum delay from the song. Generate works only while unpaused and past symbolDelayTimer.
 * Queries, catching and highlighting go through GetHighestVisibleRow, so they agree on which row
 * is next.
 */
#include "game/dance/ui_symbols_generator.h"

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/paint/sprite.h"
#include "engine/ui/widget.h"
#include "game/dance/music_controller.h"
#include "game/dance/ui_row_controller.h"

namespace game::inline dance {
namespace {

constexpr float kFirstRowDelay = 3;
/// In units a second, for a song of difficulty 1.
constexpr float kUsualRowSpeed = 100;

}

void UISymbolsGenerator::Describe(Type<UISymbolsGenerator>& type) {
    type.Field("symbols", &UISymbolsGenerator::symbols)
        .Field("rows", &UISymbolsGenerator::rows)
        .Field("uiFx", &UISymbolsGenerator::uiFx)
        .Field("beatLine", &UISymbolsGenerator::beatLine)
        .Field("totalCount", &UISymbolsGenerator::totalCount)
        .Method("Generate", &UISymbolsGenerator::Generate);
}

void UISymbolsGenerator::Check() {
    if (symbols.empty() || rows.empty()) Report("it needs symbols and rows");
}

void UISymbolsGenerator::OnStart() {
    symbolDelayTimer = Time().now + kFirstRowDelay;
}

void UISymbolsGenerator::OnMusicSet(const SongEntity& song) {
    rowSpeed = kUsualRowSpeed * song.difficultyMultiplier;
    minDelayBetweenSymbols = song.minDelayBetweenSymbols;
    constexpr float kLead = MusicController::kAudibleDelay - MusicController::kMutedDelay;
    // The beat line stands above the first row's present height by what a row climbs during the
    // lead. With a multiplier of 1.5 the speed is 150, so a lead of 2 seconds would put it 300
    // units higher.
    beatLine->offset.y = rows.at(0)->Height() + rowSpeed * kLead;
}

void UISymbolsGenerator::Generate() {
    // A beat that comes too early is dropped, not queued.
    if (isPaused || Time().now < symbolDelayTimer) return;
    Random& random = Use<Random>();
    const int symbol = random.Int(0, static_cast<int>(symbols.size()));
    UIRowController& row = *rows.at(loopCounter);
    row.SetImage(symbols.at(symbol), symbol, random.Int(0, UIRowController::kLanes));
    row.Play(rowSpeed);
    ++totalCount;
    // With three rows the counter goes 0, 1, 2, 0, so a row is reused whatever state it is in.
    loopCounter = (loopCounter + 1) % static_cast<int>(rows.size());
    symbolDelayTimer = Time().now + minDelayBetweenSymbols;
}

void UISymbolsGenerator::Pause(bool paused) {
    isPaused = paused;
    // Resuming shows nothing again; rows reappear as Generate reaches them.
    if (!paused) return;
    for (const auto& row : rows) row->Hide();
}

UIRowController* UISymbolsGenerator::GetHighestVisibleRow() const {
    UIRowController* highest = nullptr;
    for (const auto& row : rows) {
        if (row->IsVisible() && (!highest || row->Height() > highest->Height())) highest = row.Get();
    }
    return highest;
}

int UISymbolsGenerator::GetActualSymbolID() const {
    const UIRowController* row = GetHighestVisibleRow();
    return row ? row->SymbolID() : kNoSymbol;
}

void UISymbolsGenerator::HideFirst() {
    if (UIRowController* row = GetHighestVisibleRow()) row->OnScore(uiFx);
}

int UISymbolsGenerator::ShownCount() const {
    return static_cast<int>(std::ranges::count_if(rows, [](const auto& row) { return row->GetActiveImage(); }));
}

void UISymbolsGenerator::OnLateFrame() {
    const UIRowController* next = GetHighestVisibleRow();
    // With no visible row, next is null and the highlight goes off everywhere.
    for (const auto& row : rows) row->Highlight(row.Get() == next);
}

}
