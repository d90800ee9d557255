/*
 * Lets the cat ride a skateboard. Trigger events collect boards in skates and set skate, which
 * allows getting on; SkateButtons turns a key press into nasednoutNaSkate or sesednoutZeSkate.
 * Getting on hides the scene's board and shows the cat's own, and getting off reverses this where
 * the cat stands. While naSkatu is set, trigger events leave the prompts alone and RollBoard sets
 * the loudness of the wheels.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "game/achievements/achievements_manager.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/scene_names.h"
#include "game/quests/quest_event_manager.h"
#include "game/world/spawning/spawn_item.h"

namespace game::inline cat {
namespace {

/// The tags of the boards that the cat can ride.
constexpr std::array kBoardTags{"skate1", "skate2", "skate3"};
/// The slots of `skateTlacitka`.
enum SkateButton { kGetOn, kGetOff };
/// The wheels are at their loudest from this speed, in metres a second.
constexpr float kFullRoll = 2;

bool IsBoard(const Object& object) {
    return std::ranges::any_of(kBoardTags, [&](const char* tag) { return object.HasTag(tag); });
}

}

void kockaskript::Skating::Describe(Type<Skating>& type) {
    type.Field("skateObjekty", &Skating::skateObjekty).Field("naSkatu", &Skating::naSkatu);
}

void kockaskript::DescribeSkating(Type<kockaskript>& type) {
    type.Group(&kockaskript::skating)
        .Method("nasednoutNaSkate", &kockaskript::nasednoutNaSkate)
        .Method("sesednoutZeSkate", &kockaskript::sesednoutZeSkate);
}

void kockaskript::OnBoardTrigger(Object& board, bool entering) {
    if (!IsBoard(board)) return;
    if (!entering) return OnBoardLeave();
    // A board entered twice is listed once. This comes before the riding check, so boards passed
    // during a ride are remembered too.
    if (std::ranges::count(skating.skates, &board, &Ref<Object>::Get) == 0) skating.skates.emplace_back(board);
    if (skating.naSkatu) return;
    skating.skate = true;
    ShowSkateButton(kGetOn, true);
}

void kockaskript::OnBoardLeave() {
    // Leaves that arrive during a ride are ignored, so skate stays true and the get-off button
    // stays up.
    if (skating.naSkatu) return;
    skating.skate = false;
    ShowSkateButton(kGetOn, false);
    ShowSkateButton(kGetOff, false);
}

void kockaskript::SkateButtons() {
    // Both buttons answer the same key, and only one of them is shown.
    if (skating.naSkatu) {
        if (InputUtils::SkateOut.IsDown()) sesednoutZeSkate();
    } else if (InputUtils::SkateIn.IsDown()) {
        nasednoutNaSkate();
    }
}

void kockaskript::RollBoard() {
    const Vec3 now = parentObj->Position();
    // The exchange stores the position on each call, riding or not, so the first frame of a ride
    // does not count the whole walk before it. Height is zeroed, so a straight fall makes no wheel
    // noise.
    const Vec3 moved = (now - std::exchange(skating.lastPosition, now)) * Vec3(1, 0, 1);
    if (!skating.naSkatu || !skating.skateObjekty[kOwnBoard] || Time().delta <= 0) return;
    if (AudioSource* wheels = skating.skateObjekty[kOwnBoard]->Get<AudioSource>()) {
        // Covering 0.02 m in 0.02 s is 1 m/s, half of kFullRoll, so the volume is 0.5; from 2 m/s
        // up it is 1.
        wheels->volume = std::min(glm::length(moved) / Time().delta / kFullRoll, 1.0f);
    }
}

void kockaskript::ShowSkateButton(int slot, bool show) {
    if (slot < std::ssize(skating.skateTlacitka) && skating.skateTlacitka[slot]) {
        skating.skateTlacitka[slot]->SetActive(show);
    }
}

Object* kockaskript::GetClosest(const std::vector<Ref<Object>>& boards) const {
    Object* closest = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Object>& board : boards) {
        if (!board) continue;
        const Vec3 apart = board->Position() - Owner().Position();
        // Squared distances order the boards as true ones do, without a root. On a tie the earlier
        // board wins, and a list that is empty or all null gives null.
        const float distance = glm::dot(apart, apart);
        if (distance < nearest) std::tie(closest, nearest) = std::pair(board.Get(), distance);
    }
    return closest;
}

void kockaskript::nasednoutNaSkate() {
    if (!skating.skate || skating.naSkatu) return;
    Object* board = GetClosest(skating.skates);
    if (!board) return;
    // Once found, the secret board hides no more.
    if (ActiveSceneName() == kHolidayLevel) Spawn_tajnySkate::vypnuto = true;
    // Both slots must exist before naSkatu is set, since RollBoard and sesednoutZeSkate index them
    // on the strength of that flag alone.
    skating.skateObjekty.resize(2);
    skating.skateObjekty[kSceneBoard] = board;
    skating.SkateName = board->Tag();
    skating.naSkatu = true;
    boardPose = {board->Tag(), board->Position(), ToEuler(board->Rotation()).y};
    Owner().Send("NotifySkateStart", board->Tag());
    catMovement->OnSkating(true);
    ShowSkateButton(kGetOn, false);
    ShowSkateButton(kGetOff, true);
    if (skating.skateObjekty[kOwnBoard]) skating.skateObjekty[kOwnBoard]->SetActive(true);
    board->SetActive(false);
    ShowControl(kPunchButton, false);
    constexpr std::string_view kRideQuest = "RideSkate";
    QuestEventManager::TriggerEvent(kRideQuest);
    if (const Ref achievements = AchievementsManager::Instance()) achievements->OnQuest(kRideQuest);
}

void kockaskript::sesednoutZeSkate() {
    if (!skating.naSkatu) return;
    skating.naSkatu = false;
    catMovement->OnSkating(false);
    if (skating.skateObjekty[kOwnBoard]) skating.skateObjekty[kOwnBoard]->SetActive(false);
    if (Object* board = skating.skateObjekty[kSceneBoard].Get()) {
        // The board is moved before it is switched on, so it reappears with the cat and not where
        // the ride began.
        board->SetPosition(parentObj->Position());
        board->SetRotation(parentObj->Rotation());
        board->SetActive(true);
    }
    boardPose.position = parentObj->Position();
    boardPose.yaw = ToEuler(parentObj->Rotation()).y;
    Owner().Send("NotifySkateEnd", parentObj->Position());
    ShowSkateButton(kGetOff, false);
    ShowControl(kPunchButton, true);
}

}
