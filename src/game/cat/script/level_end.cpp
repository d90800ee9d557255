/*
 * Ends a level and takes the player onwards. RunCountdown is one way into ukazKonec, which closes
 * the playing screen, banks the score as coins, records the stars and opens the end panel. The
 * score can then be doubled, once. NextLevel and tomenu both leave through PlayLoading, where the
 * first request wins. The flags konec, reward and leaving make these steps happen a single time.
 */
#include "game/cat/script/level_end.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/achievements/achievements_manager.h"
#include "game/cat/hud/star_scores.h"
#include "game/cat/hud/victory_stars.h"
#include "game/cat/kockaskript.h"
#include "game/commerce/advertising.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_prefabs.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline cat {
namespace {

constexpr int kCoinLineText = 4010;

void SetShown(Object* object, bool shown) {
    // Null is passed over, so a scene may lack an object or leave a slot unset.
    if (object) object->SetActive(shown);
}

std::string SceneAfter(const Scene& level) {
    // Levels follow in build order, and the last wraps round to the first. Where the next scene
    // has no name, is no level, or is the dance or coin shop scene, the way leads to the menu.
    if (level.Name() == kLastLevel) return std::string(kFirstLevel);
    const std::string next = Use<Scenes>().NameAt(level.BuildIndex() + 1);
    const bool isLevel = !next.empty() && IsLevelScene(next) && next != kDanceScene && next != kCoinShopScene;
    return isLevel ? next : std::string(kMenuScene);
}

}

void LevelEnd::Describe(Type<LevelEnd>& type) {
    type.Field("timer", &LevelEnd::timer)
        .Field("countDown", &LevelEnd::countDown)
        .Field("middleGUI", &LevelEnd::middleGUI)
        .Field("coinsOnLevelCompleted", &LevelEnd::coinsOnLevelCompleted)
        .Field("label", &LevelEnd::label)
        .Field("KameraNaHvezdy", &LevelEnd::KameraNaHvezdy)
        .Field("loadingBar", &LevelEnd::loadingBar);
}

void kockaskript::DescribeLevelEnd(Type<kockaskript>& type) {
    type.Group(&kockaskript::end)
        .Field("konec", &kockaskript::konec)
        .Method("OnQuestsCompleted", &kockaskript::OnQuestsCompleted)
        .Method("ukazKonec", &kockaskript::ukazKonec)
        .Method("doubleSkore", &kockaskript::doubleSkore)
        .Method("showAdReward", &kockaskript::showAdReward)
        .Method("NextLevel", &kockaskript::NextLevel)
        .Method("tomenu", &kockaskript::tomenu);
}

void kockaskript::StartCountdown() {
    end.VanoceBool = true;
    end.countDown->Owner().Parent()->SetActive(true);
}

void kockaskript::RunCountdown() {
    if (!end.VanoceBool) return;
    const int seconds = static_cast<int>(end.timer);
    // Fractions are cut off, so 239.5 seconds left reads 3:59, and 5.9 reads 0:05.
    end.countDown->text = fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
    // Clamping makes the timer stop at exactly zero, which the comparison below relies on.
    end.timer = std::max(0.0f, end.timer - Time().delta);
    if (end.timer == 0) ukazKonec();
}

void kockaskript::ukazKonec() {
    // The countdown stays on at zero and calls this again each frame. Without the early return the
    // coins would be banked each time. Setting konec first also tells skrabani2 not to bring the
    // controls back.
    if (std::exchange(konec, true)) return;
    AchievementsManager::Instance()->UpdateScore(AchievementData::kLevelsChampion);
    GameController::Instance()->GetScenePrefabs().ShowQuestCanvas(false);
    for (const ControlSlot slot : {kJoystick, kJumpButton, kPunchButton}) ShowControl(slot, false);
    SetShown(FindByTag("TouchCanvas"), false);
    ShowPauseMenu(false);
    ShowPauseButton(false);
    updateLabel();
    SetShown(end.middleGUI[LevelEnd::kPlayingGui], false);
    SetShown(end.middleGUI[LevelEnd::kEndPanel], true);

    AddToKey(keys::kCoins, score.skore);
    const int stars = StarsFor(score.skore);
    if (stars > 0) setPlayerprefs(stars);
    // In the first level, a result without stars goes unmentioned.
    SetShown(end.label, stars == 0 && ActiveSceneName() != kFirstLevel);

    Ref(Get<Animator>())->Play("Grounded");
    end.KameraNaHvezdy->SetActive(true);
    Ref(end.KameraNaHvezdy->GetInChildren<VictoryStars>())->Show(stars);
}

void kockaskript::setPlayerprefs(int stars) {
    const std::string key = keys::Stars(ActiveSceneName());
    // A poorer replay keeps the record: with 3 stars saved, earning 2 changes nothing.
    if (stars >= Use<Store>().GetInt(key)) Use<Store>().SetInt(key, stars);
}

void kockaskript::updateLabel() {
    if (!end.coinsOnLevelCompleted) return;
    end.coinsOnLevelCompleted->text = Localized(kCoinLineText, score.skore);
}

void kockaskript::doubleSkore() {
    // Turns away repeated calls, which would double an already doubled score.
    if (std::exchange(end.reward, true)) return;
    PlayClip(kDoubleScoreClip);
    score.Add(score.skore);
    SetShown(end.middleGUI[LevelEnd::kDoubleButton], false);
    updateLabel();
    AddToKey(keys::kCoins, score.skore);
}

void kockaskript::AskForInterstitial() {
    // Leaving a level, either way, is when a full-screen ad may come; the service keeps them a minute apart.
    if (ISInit* ads = ServiceLocator::Get<ISInit>()) ads->ShowFullAd();
}

void kockaskript::showAdReward() {
    if (ISInit* ads = ServiceLocator::Get<ISInit>()) ads->ShowRewardedAd();
}

void kockaskript::NextLevel() {
    AskForInterstitial();
    Run(PlayLoading(SceneAfter(Use<Scenes>().Active())));
}

void kockaskript::tomenu() {
    AskForInterstitial();
    Run(PlayLoading(std::string(kMenuScene)));
    Use<Clock>().scale = 1;
    SetShown(pauseObj.at(kPauseMenu), false);
    SetShown(end.middleGUI[LevelEnd::kPlayingGui], false);
}

// The name is taken by value because the routine runs on after its caller has returned; a
// reference to the caller's temporary string would dangle.
Routine kockaskript::PlayLoading(std::string scene) {
    // Leaves before a second load can start, for instance when the menu is chosen while the next
    // level is loading.
    if (std::exchange(end.leaving, true)) co_return;
    if (end.loadingBar) end.loadingBar->Owner().GetInParents<Canvas>()->Owner().SetActive(true);
    // Lets a frame finish with the loading canvas active before the load begins.
    co_await FrameEnd();
    // Looks at the load once a frame, moving the bar until it is done.
    for (const auto load = Use<Scenes>().LoadAsync(scene); !load->done; co_await NextFrame()) {
        if (end.loadingBar) end.loadingBar->value = load->fraction;
    }
}

}
