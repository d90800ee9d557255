/*
 * Plays the clip when something tagged Player enters or Spin is called, and lets a clip that is
 * already playing run on.
 */
#include "game/world/props/prayer_wheel.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {

void PrayerWheel::Describe(Type<PrayerWheel>& type) {
    type.Field("spin", &PrayerWheel::spin).Field("armAfter", &PrayerWheel::armAfter).Method("Spin", &PrayerWheel::Spin);
}

void PrayerWheel::Check() {
    if (!spin) Report("It has no clip player to spin it.");
}

void PrayerWheel::OnStart() {
    After(armAfter, [this] { armed = true; });
}

void PrayerWheel::OnTriggerEnter(Collider& other) {
    // Only touch waits for the arming; a direct call to Spin does not.
    if (armed && other.Owner().HasTag("Player")) Spin();
}

void PrayerWheel::Spin() {
    if (!spin) {
        // The exchange returns the old flag, so repeated calls report once.
        if (!std::exchange(toldNoSpin, true)) Report("It has no clip player to spin it.");
        return;
    }
    if (!spin->IsPlaying()) spin->Play();
}

}
