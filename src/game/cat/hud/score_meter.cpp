/*
 * Drives the score's effects from one clock, sinceReward. Celebrate adds to the streak and resets
 * the clock; OnFrame works out the swell and the fade from it, and eases the bar towards the goal
 * that Show sets.
 */
#include "game/cat/hud/score_meter.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/cat/hud/star_scores.h"
#include "game/foundation/save_keys.h"

namespace game::inline cat {
namespace {

constexpr float kStreakSeconds = 1.4f;
constexpr float kFadeSeconds = 0.3f;
/// How far the label swells, and how fast that and the bar settle, a second.
constexpr float kJump = 0.45f;
constexpr float kSettling = 9;
/// Coins that come closer than this are heard as one.
constexpr float kShortestGap = 0.07f;
constexpr float kCoinVolume = 0.6f;
/// The coins of a streak climb a scale.
constexpr std::array kPitches{0.75f, 0.84f, 0.94f, 1.0f, 1.12f, 1.26f};

}

void ScoreMeter::Describe(Type<ScoreMeter>& type) {
    type.Field("bar", &ScoreMeter::bar).Field("stars", &ScoreMeter::stars).Field("gain", &ScoreMeter::gain);
}

void ScoreMeter::Show(int score) {
    // The bar is full at the last star's score: 100 of 400 fills a quarter. Stars are only ever
    // switched on here, so a lower score takes none back.
    goal = Clamp01(static_cast<float>(score) / kStarScores.back());
    for (int star = 0; star < StarsFor(score); ++star) stars[star]->SetActive(true);
}

void ScoreMeter::Celebrate(int points) {
    if (sinceReward > kStreakSeconds) streak = streakPoints = 0;
    if (sinceReward > kShortestGap) {
        // Only coins that sound move up the scale, and from the sixth on the pitch stays at 1.26.
        Use<Audio>().PlayFlat("sounds/ui/coin", kCoinVolume, kPitches[std::min<size_t>(streak++, kPitches.size() - 1)]);
    }
    streakPoints = SaturatingAdd(streakPoints, points);
    gain->text = fmt::format("+{}", streakPoints);
    sinceReward = 0;
}

void ScoreMeter::OnFrame() {
    const float deltaTime = Time().realDelta;
    sinceReward += deltaTime;
    // The scale is 1.45 at a reward and about 1.18 a tenth of a second later. Before the first
    // reward the clock is infinite, which gives exactly 1.
    const Vec3 swell(1 + kJump * std::exp(-kSettling * sinceReward));
    Owner().SetLocalScale(swell);
    gain->Owner().SetLocalScale(swell);
    // Opaque until 1.1 seconds, then gone at 1.4, just when the streak lapses.
    gain->Get<Widget>()->opacity = Clamp01((kStreakSeconds - sinceReward) / kFadeSeconds);
    // The exponential makes two short frames close as much of the gap as one long frame.
    bar->fillAmount = Lerp(goal, bar->fillAmount, std::exp(-kSettling * deltaTime));
}

}
