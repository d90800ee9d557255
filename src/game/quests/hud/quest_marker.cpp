/*
 * Shows a marker while its quest seed is waiting and the quest is known and not completed, and
 * makes its sign bob. `OnStart` finds the seed on the same object and notes the resting position
 * that `OnFrame` needs.
 */
#include "game/quests/hud/quest_marker.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"
#include "game/quests/quest_manager.h"
#include "game/quests/seeds/quest_seed_base.h"

namespace game::inline quests {
namespace {

constexpr float kBobHeight = 0.025f;
/// In radians a second.
constexpr double kBobRate = 3.5;

}

void QuestMarker::Describe(Type<QuestMarker>& type) {
    type.Field("look", &QuestMarker::look).Field("sign", &QuestMarker::sign);
}

void QuestMarker::OnStart() {
    seed = Get<QuestSeedBase>();
    signRest = sign->LocalPosition();
}

void QuestMarker::OnFrame() {
    look->SetActive(IsWanted());
    if (!look->IsActive()) return;
    // Always offset from the rest position, so nothing adds up. The sign swings 0.025 either way,
    // about once in 1.8 seconds (2π / 3.5).
    sign->SetLocalPosition(signRest + kUp * kBobHeight * static_cast<float>(std::sin(Time().now * kBobRate)));
}

void QuestMarker::ShowSign(const Collider& visitor, bool show) {
    if (visitor.Owner().HasTag("Player")) sign->SetActive(show);
}

bool QuestMarker::IsWanted() const {
    if (!seed->IsWaiting()) return false;
    const Quest* quest = GameController::Instance()->GetQuestManager()->Find(seed->GetQuestName());
    return quest && !quest->isCompleted;
}

}
