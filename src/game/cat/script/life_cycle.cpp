#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/controls/touch_canvas_helper.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"

namespace game::inline cat {
namespace {

/// What the developers' key ends a level with.
constexpr int kDeveloperScore = 700;
constexpr float kPauseAllowedAfter = 2.5f;

/// The image under a button's first child, if it can show a charge.
Image* FillOf(Object* button) {
    if (!button || button->ChildCount() == 0) return nullptr;
    Image* image = button->Child(0).GetInChildren<Image>(Include::Inactive);
    return image && image->fill != Fill::None ? image : nullptr;
}

/// The market is crowded, so only the best quality can afford shadows in it.
void FitQualityToMarket() {
    constexpr int kBestWithoutShadows = 4;
    Renderer& renderer = Use<Renderer>();
    const bool best = renderer.quality.level > kBestWithoutShadows;
    renderer.quality.shadowDistance = best ? 20 : 0;
    if (best) renderer.quality.lodBias = 1.2f;
}

}

void kockaskript::Describe(Type<kockaskript>& type) {
    type.Field("parentObj", &kockaskript::parentObj)
        .Field("UIRoot", &kockaskript::UIRoot)
        .Field("pauseObj", &kockaskript::pauseObj)
        .Field("klipy", &kockaskript::klipy)
        .Field("SliderSkok", &kockaskript::SliderSkok)
        .Field("gravity", &kockaskript::gravity)
        .Method("pauza", &kockaskript::pauza)
        .Method("SetPauseState", &kockaskript::SetPauseState)
        .Method("skrabani", &kockaskript::skrabani)
        .Method("otevreniVody", &kockaskript::otevreniVody)
        .Method("EatStart", &kockaskript::EatStart);
    DescribeQuests(type);
    DescribeScore(type);
    DescribeLevelEnd(type);
    DescribeSkating(type);
    DescribeRides(type);
    DescribeSlides(type);
    DescribeMatch(type);
}

void kockaskript::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive) return;
    DressCostume(Owner());
    if (!IsLevelScene(scene.Name())) return;
    InitializeOnAwake();
    Run(InitializeOnStart());
}

void kockaskript::InitializeOnAwake() {
    controller = parentObj->Get<CharacterController>();
    animator = Get<Animator>();
    catMovement = Get<CatMovement>();
    // Placed and dressed before the first frame, it is never seen bare and touches nothing at the origin. A match
    // places its cats itself, each on a spawn point.
    if (!inMatch) parentObj->SetLocalPosition(GameController::Instance()->GetPlayerInitPosition(ActiveSceneName()));
    Dress(Owner());
}

Routine kockaskript::InitializeOnStart() {
    co_await FrameEnd();
    co_await FrameEnd();
    After(kPauseAllowedAfter, [this] { pause.PauseMenuOn = true; });
    animator->SetController(PlayerSetupSP::Instance->GetMainAnimator());
    TakeTouchControls();
    SetSkokSlider(0);
    if (ActiveSceneName() == kMarketLevel) FitQualityToMarket();
    if (ActiveSceneName() == kHolidayLevel) StartCountdown();
    Use<Clock>().scale = 1;
    if (IsMultiplayer()) animator->SetBool("OnGround", true);
    UIRoot->SetActive(true);
    isInitialized = true;
}

void kockaskript::TakeTouchControls() {
    // The level may have ended already, in its first frames, and hidden its controls.
    const Ref canvas = FindObject("#TouchCanvas", Include::Inactive);
    const Ref helper = canvas->Get<TouchCanvasHelper>();
    ovladani = helper->GetOvladani();
    skating.skateTlacitka = helper->GetSkateTlacitka();
    ShowControl(kJumpButton, true);
    ShowControl(kPunchButton, true);
    jumpButtonImage = FillOf(helper->GetOvladaniAt(kJumpButton));
    punchButtonImage = FillOf(helper->GetOvladaniAt(kPunchButton));
}

void kockaskript::OnFrame() {
    if (!isInitialized) return;
    if (Use<Input>().Down(Key::C) && !konec) {
        score.Set(kDeveloperScore);
        ukazKonec();
    }
    if (isActiveControl) {
        animator->SetBool("OnGround", controller->IsGrounded());
        Buttons();
    }
    RollBoard();
    // Speed gathered while the cat is held in mid-air would slam it down afterwards.
    if (!catMovement->IsHeldStill()) ApplyGravity();
    RunCountdown();
    LandOrLaunch();
}

void kockaskript::OnPhysicsStep() {
    if (isInitialized) ProbeGround();
}

void kockaskript::ShowControl(ControlSlot slot, bool show) {
    if (slot < std::ssize(ovladani) && ovladani[slot]) ovladani[slot]->SetActive(show);
}

void kockaskript::PlayClip(int slot) {
    Get<AudioSource>()->PlayOneShot(klipy.at(slot));
}

}
