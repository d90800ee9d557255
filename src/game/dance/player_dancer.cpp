/*
 * Chooses the class and number of the dance move that the animator plays, from how many symbols
 * are shown and from the song. A song that is set reaches `songEntity` only after a delay, and
 * until then `OnFrame` does nothing. After that, `OnFrame` asks for a new move when the time is up
 * or the animator has run out, and `ChangeMove` sets the next deadline. The end or the stop of the
 * music returns the animator to idle and ends the choosing.
 */
#include "game/dance/player_dancer.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/dance/ui_symbols_generator.h"
#include "game/foundation/utilities.h"

namespace game::inline dance {
namespace {

constexpr float kDanceAfter = 5;
constexpr int kDrawsForNewMove = 5;
constexpr std::string_view kRhytm = "CurrentRhytm";
/// The animator's integers that tell how many moves each class has.
constexpr std::array kMoveCounts{"VerySlowRhytmAnimCount", "SlowRhytmAnimCount", "MidRhytmAnimCount",
                                 "FastRhytmAnimCount", "BreakdanceRhytmAnimCount"};

}

// An empty field comes before breakdance, so it gives the slowest class in such a song too.
// Otherwise 2 symbols give slow, 3 mid and 4 fast.
RhytmType RhytmFor(int shownSymbols, bool isBreakdance) {
    if (shownSymbols == 0) return RhytmType::VerySlowRhytm;
    if (isBreakdance) return RhytmType::BreakdanceRhytm;
    if (shownSymbols <= 2) return RhytmType::SlowRhytm;
    return shownSymbols == 3 ? RhytmType::MidRhytm : RhytmType::FastRhytm;
}

void PlayerDancer::Describe(Type<PlayerDancer>& type) {
    type.Field("minDanceAnimChangeDelay", &PlayerDancer::minDanceAnimChangeDelay)
        .Field("maxDanceAnimChangeDelay", &PlayerDancer::maxDanceAnimChangeDelay)
        .Field("uiSymbolsGenerator", &PlayerDancer::uiSymbolsGenerator);
}

void PlayerDancer::OnStart() {
    if (!uiSymbolsGenerator) uiSymbolsGenerator = FindComponent<UISymbolsGenerator>(Include::Inactive);
    animation = Get<Animator>();
    animation->SetInteger(kRhytm, static_cast<int>(RhytmType::Idle));
}

void PlayerDancer::OnMusicSet(const SongEntity& song) {
    // The lambda keeps its own copy, since `song` is a reference and the delay outlasts this call.
    After(kDanceAfter, [this, song] { songEntity = song; });
}

void PlayerDancer::OnMusicEnd() {
    isFinish = true;
    animation->SetInteger(kRhytm, static_cast<int>(RhytmType::Idle));
}

void PlayerDancer::OnFrame() {
    if (isFinish || !songEntity) return;
    if (Time().now > timer || !AnimatorIsPlaying()) ChangeMove();
}

bool PlayerDancer::AnimatorIsPlaying() const {
    const StateInfo state = animation->CurrentState();
    // A move that is still fading in has not finished, whatever the one before it has done.
    return !animation->NextState().name.empty() || state.length > state.normalizedTime;
}

void PlayerDancer::ChangeMove() {
    // `RhytmFor` never returns `Idle`, which is -1, so the number is 0 to 4 and can index
    // `kMoveCounts`.
    const int rhytm = static_cast<int>(RhytmFor(uiSymbolsGenerator->ShownCount(), songEntity->isBreakdance));
    const int moves = animation->GetInteger(kMoveCounts[rhytm]);
    int id = lastId;
    // Draws again while the move is the last one. The limit lets a class with a single move repeat
    // it instead of looping for ever.
    for (int draw = 0; draw < kDrawsForNewMove && id == lastId; ++draw) id = Utilities::RandomInt(0, moves);
    lastId = id;
    animation->SetInteger(kRhytm, rhytm);
    animation->SetInteger("CurrentDanceID", id);
    timer = Time().now + Utilities::RandomInt(minDanceAnimChangeDelay, maxDanceAnimChangeDelay);
}

}
