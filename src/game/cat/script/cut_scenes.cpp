/*
 * Plays the cat's short scripted scenes: scratching, water, food and money. DescribeQuests binds
 * quest names to them. Apart from the secret food, which is just a sound, a scene puts the
 * movement component into a state and leaves the way back to a call delayed by kCutSceneTime.
 */
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/utilities.h"

namespace game::inline cat {
namespace {

constexpr float kCutSceneTime = 5;

}

/// Accepting a quest sends its name to the cat.
void kockaskript::DescribeQuests(Type<kockaskript>& type) {
    for (const char* quest : {"ScratchCarpet", "ScratchChair", "PlayPiano", "PlayGuitar"}) {
        type.Action(quest, [](kockaskript& cat) { cat.skrabani(true); });
    }
    type.Action("ScratchTowel", [](kockaskript& cat) { cat.skrabani(false); })
        .Action("OpenWater", [](kockaskript& cat) { cat.otevreniVody(true); })
        .Action("SpinPrayerWheel", [](kockaskript& cat) { cat.otevreniVody(false); })
        .Action("SecretFood", [](kockaskript& cat) { cat.PlayClip(kSecretFoodClip); })
        .Method("EatFreshFish", &kockaskript::EatStart)
        .Method("EatDriedFish", &kockaskript::EatStart)
        .Method("GetMoney", &kockaskript::GetMoney);
}

void kockaskript::skrabani(bool focusCameraAgainstHead) {
    PlayClip(kScratchClip);
    SetSkokSlider(0);
    catMovement->OnScratchingStart(focusCameraAgainstHead);
    for (const ControlSlot slot : {kJoystick, kJumpButton, kPunchButton}) ShowControl(slot, false);
    // A scratch begun during another drops the older pending end. Started at 0 s and at 3 s, the
    // scene thus ends at 8 s, not at 5 s in the middle of the second.
    Cancel(&kockaskript::skrabani2);
    After(kCutSceneTime, &kockaskript::skrabani2);
}

void kockaskript::skrabani2() {
    catMovement->OnScratchingEnd(true);
    // If the level has ended meanwhile, konec is set and the controls stay hidden, as ukazKonec
    // left them.
    for (const ControlSlot slot : {kJoystick, kJumpButton, kPunchButton}) ShowControl(slot, !konec);
}

void kockaskript::otevreniVody(bool facePlayer) {
    catMovement->OnWaterOpen(facePlayer);
    After(kCutSceneTime, &kockaskript::zavreniVody);
}

void kockaskript::zavreniVody() {
    catMovement->OnWaterClose();
}

void kockaskript::EatStart() {
    catMovement->OnFeedingStart();
    After(kCutSceneTime, [this] { catMovement->OnFeedingEnd(); });
}

void kockaskript::GetMoney() {
    catMovement->OnScratchingStart(false);
    PlayClip(Utilities::RandomInt(kMoneyClip, kOtherMoneyClip + 1));
    After(kCutSceneTime, [this] { catMovement->OnScratchingEnd(false); });
}

}
