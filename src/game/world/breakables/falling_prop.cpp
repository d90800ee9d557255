/*
 * Turns knocks on a prop into sound and a single payment. After a delay zacatekEvent arms it; from
 * then on OnContact notes pushes, plays sounds and calls Pay once. For a television, Pay also
 * sends the message that rozbitaTV answers by swapping its two models.
 */
#include "game/world/breakables/falling_prop.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/scene_names.h"

namespace game::inline world {
namespace {

constexpr float kFindCatAfter = 1;
// Longer than kFindCatAfter, so the search for the cat comes before the prop is armed.
constexpr float kArmAfter = 1.5f;
// In metres a second.
constexpr float kSoundsAbove = 0.3f;
constexpr float kPaysAbove = 1;
constexpr float kVolumePerSpeed = 0.2f;

}

void Spadnutinazem::Describe(Type<Spadnutinazem>& type) {
    type.Field("kocka", &Spadnutinazem::kocka)
        .Field("tv", &Spadnutinazem::tv)
        .Field("isOdmenaDone", &Spadnutinazem::isOdmenaDone);
}

void Spadnutinazem::OnCreate() {
    // In the menu nothing is scheduled, so the prop is never armed and stays silent.
    if (ActiveSceneName() == kMenuScene) return;
    After(kFindCatAfter, &Spadnutinazem::FindCat);
    After(kArmAfter, &Spadnutinazem::zacatekEvent);
}

void Spadnutinazem::OnTriggerEnter(Collider&) {
    if (Body* body = Get<Body>(); body && !zacatek) body->kinematic = false;
}

void Spadnutinazem::OnContact(const Contact& contact) {
    if (zacatek) return;
    // This must come before the player's layer is turned away, as it looks for the cat's own
    // touch.
    NotePush(contact);
    if (contact.other.Owner().GetLayer() == Layer::Named("hrac")) return;
    const float speed = glm::length(contact.relativeVelocity);
    if (speed > kSoundsAbove) Sound(speed);
    // Without a cat the reward is not used up, and a later knock can still earn it.
    if (speed > kPaysAbove && !isOdmenaDone && kocka) Pay();
}

void Spadnutinazem::Sound(float speed) const {
    AudioSource* source = Get<AudioSource>();
    if (!source) return;
    // A knock at 2 metres a second plays at 0.4, and one at 5 reaches 1.
    source->volume = speed * kVolumePerSpeed;
    source->Play();
}

void Spadnutinazem::Pay() {
    isOdmenaDone = true;
    if (!tv) return Reward();
    kocka->odmenaTV();
    Owner().Send("a1");
    Owner().Send("rozbitaTVevent");
}

void rozbitaTV::Describe(Type<rozbitaTV>& type) {
    type.Field("Objekty", &rozbitaTV::Objekty).Method("rozbitaTVevent", &rozbitaTV::rozbitaTVevent);
}

void rozbitaTV::rozbitaTVevent() {
    const auto& [intact, broken] = Objekty;
    intact->SetActive(false);
    broken->SetActive(true);
}

}
