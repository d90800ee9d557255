/*
 * Starts a cat in a multiplayer match and mirrors another player's skateboarding. StartInMatch
 * leads through the full initialization, while the short one for remote players finds two
 * components and does not set isInitialized, without which OnFrame returns at once. The two skate
 * calls form a pair: the start hides the scene's board and stores it in skateObjekty, and the end
 * puts that board back.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"

namespace game::inline cat {
namespace {

/// The owner says that it streams its gait a moment after its cat starts, once the others may be listening.
constexpr float kTellGaitAfter = 0.5f;
constexpr std::array kBoardTags{"skate1", "skate2", "skate3"};

}

void kockaskript::DescribeMatch(Type<kockaskript>& type) {
    type.Method("RemoteOnSkateStart", &kockaskript::RemoteOnSkateStart)
        .Method("RemoteOnSkateEnd", &kockaskript::RemoteOnSkateEnd);
}

void kockaskript::StartInMatch() {
    // Must precede InitializeOnAwake, which would otherwise move the cat to the level's own
    // starting position.
    inMatch = true;
    if (catMovement = Get<CatMovement>(); catMovement) catMovement->StartInMatch();
    // The cat is a parameter, not a capture: captures die with the lambda object after this
    // statement, while the coroutine keeps its parameters across the waits.
    Run([](kockaskript& self) -> Routine {
        // Its model and wardrobe wake in the same frame, so it dresses once they have.
        co_await FrameEnd();
        self.InitializeOnAwake();
        self.Run(self.InitializeOnStart());
        co_await Seconds(kTellGaitAfter);
        self.Owner().Send("NotifyNewCommunication");
    }(*this));
}

void kockaskript::ShortInitializationForRemotePlayerMP() {
    jump.jumpSpeedNew = Jump::kBaseSpeed;
    controller = parentObj->Get<CharacterController>();
    animator = Get<Animator>();
}

bool kockaskript::IsMoving() const {
    return catMovement && catMovement->CatState() != CatMovement::CatMovementStates::Idle;
}

void kockaskript::RemoteOnSkateStart(std::string skateTag) {
    // An unknown tag is dropped before any state changes.
    if (std::ranges::find(kBoardTags, skateTag) == kBoardTags.end()) return;
    boardPose.name = skateTag;
    if (!skating.skateObjekty.empty() && skating.skateObjekty[kOwnBoard]) {
        skating.skateObjekty[kOwnBoard]->SetActive(true);
    }
    if (Object* board = FindByTag(skateTag)) {
        skating.skateObjekty.resize(2);
        skating.skateObjekty[kSceneBoard] = board;
        board->SetActive(false);
    }
}

void kockaskript::RemoteOnSkateEnd(Vec3 position) {
    if (!skating.skateObjekty.empty() && skating.skateObjekty[kOwnBoard]) {
        skating.skateObjekty[kOwnBoard]->SetActive(false);
    }
    if (skating.skateObjekty.size() <= kSceneBoard) return;
    if (Object* board = skating.skateObjekty[kSceneBoard].Get()) {
        board->SetPosition(position);
        // Only the yaw is kept, so the board is set down level.
        board->SetRotation(FromEuler({0, boardPose.yaw, 0}));
        board->SetActive(true);
    }
}

}
