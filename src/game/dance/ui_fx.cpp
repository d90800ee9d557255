/*
 * Switches its object on, and after a fixed time either off again or destroys it, as `canDestroy`
 * says.
 */
#include "game/dance/ui_fx.h"

#include "engine/scene/type.h"

namespace game::inline dance {
namespace {

constexpr float kSeconds = 1.5f;

}

void UIFx::Describe(Type<UIFx>& type) {
    type.Field("canDestroy", &UIFx::canDestroy).Method("Play", &UIFx::Play);
}

void UIFx::Play() {
    Owner().SetActive(true);
    After(kSeconds, &UIFx::Finish);
}

void UIFx::Finish() {
    canDestroy ? Owner().Destroy() : Owner().SetActive(false);
}

}
