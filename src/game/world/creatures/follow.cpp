/*
 * Covers, each frame, a share of the remaining turn and distance to the target, once `Execute` has
 * set it going. `Execute` takes the current player as the target when there is one, and otherwise
 * keeps the target already set.
 */
#include "game/world/creatures/follow.h"

#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"

namespace game::inline world {

void Follow::Describe(Type<Follow>& type) {
    type.Field("target", &Follow::target)
        .Field("speed", &Follow::speed)
        .Field("rotationSpeed", &Follow::rotationSpeed)
        .Field("range", &Follow::range)
        .Field("stop", &Follow::stop)
        .Field("distance", &Follow::distance)
        .Field("isActive", &Follow::isActive)
        .Method("Execute", &Follow::Execute)
        .Method("CancelExecution", &Follow::CancelExecution);
}

void Follow::Execute() {
    isActive = true;
    const Ref<GameController> game = GameController::Instance();
    if (game && game->player) target = &game->player->Owner();
}

void Follow::OnFrame() {
    if (!isActive || !target) return;
    const Vec3 here = Owner().Position(), there = target->Position();
    distance = glm::distance(here, there);
    if (distance <= stop || distance > range) return;
    const Quat facing = LookRotation(there - here);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), facing, Clamp01(rotationSpeed * Time().delta)));
    // At a speed of 1.5 and a frame of 0.02 s it covers 0.03 of the gap: 0.12 m from 4 m away,
    // 0.03 m from 1 m.
    Owner().SetPosition(Lerp(here, there, Time().delta * speed));
}

}
