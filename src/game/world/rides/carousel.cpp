/*
 * Seats the cat on the ride when it enters the trigger, but only while the ride's clip is playing.
 * A cat already on a carousel or jumping out of one is passed over.
 */
#include "game/world/rides/carousel.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"

namespace game::inline world {

void CeilingFanController::Describe(Type<CeilingFanController>& type) {
    type.Field("type", &CeilingFanController::type).Field("_animation", &CeilingFanController::_animation);
}

void CeilingFanController::OnTriggerEnter(Collider& other) {
    if (!_animation || !_animation->IsPlaying() || !other.Owner().HasTag("Player")) return;
    kockaskript* cat = other.Owner().Get<kockaskript>();
    if (!cat || cat->IsOnCarousel() || cat->IsJumpingOutOfCarousel()) return;
    cat->OnCarousel(true, &Owner(), type, false);
}

}
