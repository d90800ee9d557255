/*
 * Flies a copied symbol to its target and reports the landing. `Initialize` must come first, as it
 * stores the target and schedules `TakeOff`, which moves the widget under the target's parent.
 * `OnFrame` then eases it along until it is close in height, calls `AssignScore` and destroys the
 * object.
 */
#include "game/dance/ui_fly.h"

#include "engine/ui/widget.h"
#include "game/dance/symbols_catching.h"
#include "game/dance/ui_fx.h"

namespace game::inline dance {
namespace {

constexpr Vec2 kHop{0, 50};
constexpr float kScale = 1.75f;
constexpr float kEffectScale = 0.075f;
/// The share of the way that it would cover in a second, sideways and upwards.
constexpr Vec2 kEagerness{2, 5};
constexpr float kLandingDistance = 3;

}

void UIFly::Initialize(Widget& target, float delay, SymbolsCatching& catching) {
    destination = &target;
    symbolsCatching = &catching;
    After(delay, &UIFly::TakeOff);
}

void UIFly::TakeOff() {
    Widget& widget = *Get<Widget>();
    const Widget& sky = *destination->Parent();
    // Finds the widget's place on the screen before anchor, pivot and parent change. Half the size
    // is taken off because offsets count from the parent's centre there.
    widget.offset = sky.ToLocal(widget.ScreenRect().Center()) - sky.Size() / 2.0f + kHop;
    widget.anchor = destination->anchor;
    widget.pivot = destination->pivot;
    widget.size = destination->size;
    Owner().SetParent(&sky.Owner(), Keep::Local);
    Owner().SetLocalScale(Vec3(kScale));

    Object& effect = Owner().Child(0);
    effect.SetLocalScale(Vec3(kEffectScale));
    effect.Get<UIFx>()->Play();
    isFlying = true;
}

void UIFly::OnFrame() {
    if (!isFlying) return;
    Vec2& at = Get<Widget>()->offset;
    // A frame of 0.1 seconds covers 0.2 of the way sideways and 0.5 upwards. The cap at 1 keeps a
    // long frame from overshooting.
    const Vec2 share = glm::min(kEagerness * Time().delta, 1.0f);
    at.y = glm::mix(at.y, destination->offset.y, share.y);
    // Sideways it is drawn to a sine between -1 and 1, so it sways about the centre line.
    at.x = glm::mix(at.x, std::sin(++framesFlown + at.y), share.x);
    if (std::abs(destination->offset.y - at.y) >= kLandingDistance) return;
    symbolsCatching->AssignScore();
    Owner().Destroy();
}

}
