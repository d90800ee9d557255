#include "game/world/characters/stride.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Stride::Describe(Type<Stride>& type) {
    type.Field("animator", &Stride::animator).Field("parameter", &Stride::parameter);
}

void Stride::OnEnable() {
    last = Owner().Position();
}

void Stride::OnLateFrame() {
    const Vec3 now = Owner().Position();
    const float delta = Time().delta;
    if (animator && delta > 0) animator->SetFloat(parameter, glm::length(Vec2(now.x - last.x, now.z - last.z)) / delta);
    last = now;
}

}
