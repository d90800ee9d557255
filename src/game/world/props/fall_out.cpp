/*
 * When a collider tagged Player enters, moves the parent of that collider's object to a randomly
 * drawn return point and plays a sound if there is one.
 */
#include "game/world/props/fall_out.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {

void padani::Describe(Type<padani>& type) {
    type.Field("pozice", &padani::pozice);
}

void padani::OnTriggerEnter(Collider& other) {
    // An empty list has to leave here, because the draw below indexes it.
    if (!other.Owner().HasTag("Player") || pozice.empty()) return;
    Object* mover = other.Owner().Parent();
    const Object* back = pozice[Use<Random>().Int(0, static_cast<int>(pozice.size()))].Get();
    if (!mover || !back) return;
    // Onto the point itself, wherever the avatar's root stands.
    mover->SetPosition(back->Position());
    if (AudioSource* sound = Get<AudioSource>()) sound->Play();
}

}
