/*
 * Sorts what the cat touches by tag and name and passes it on to scoring, slides, trampolines,
 * boards, balloons and people. Entering, leaving and solid contact each have a handler; the first
 * and last do nothing without an animator.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/save_keys.h"
#include "game/world/props/balloon.h"

namespace game::inline cat {
namespace {

constexpr float kVoiceCooldown = 5;

bool IsSeat(std::string_view name) {
    // Matches the start of the name, with case, so "chair_2" is a seat but "Chair" is not.
    return std::ranges::any_of(std::array{"arm", "couch", "chair", "PREF_chair_03"},
                               [&](const char* prefix) { return name.starts_with(prefix); });
}

}

void kockaskript::OnTriggerEnter(Collider& other) {
    if (!animator) return;
    Object& object = other.Owner();
    // Comes before scoring, since a false ScoreTrigger ends the handler and the floor must end the
    // trampoline regardless.
    if (object.HasTag("podlaha")) OnTrampolineExit();
    if (!ScoreTrigger(object)) return;
    if (object.HasTag("chicken")) PlayClip(kSecretFoodClip);
    OnSlideTrigger(object);
    if (object.Name().starts_with("M_")) GreetPerson(object);
    if (object.HasTag("Trampolina")) OnTrampolineEnter(object);
    if (object.HasTag("Vanoce") || object.HasTag("Vanoce2")) Unwrap(object, other, object.HasTag("Vanoce"));
    OnBoardTrigger(object, true);
    if (object.HasTag("Balonek")) TouchBalloon(object);
}

void kockaskript::OnTriggerLeave(Collider& other) {
    Object& object = other.Owner();
    // In a match the player's own cat leaves boards behind as well, or their button would stay and fetch one from afar.
    if (IsSinglePlayer() || inMatch) OnBoardTrigger(object, false);
    if (!IsSinglePlayer()) return;
    if (object.HasTag("Trampolina")) jump.jumpSpeedNew = Jump::kBaseSpeed;
    if (object.Name() == "mesh_cooler_01") ShowControl(kCoolerButton, false);
    if (IsSeat(object.Name())) ShowControl(kChairButton, false);
}

void kockaskript::OnContact(const Contact& contact) {
    if (!animator) return;
    Object& object = contact.other.Owner();
    // Touching anything lower than the last trampoline also ends the bouncing.
    if (object.Position().y < jump.lastTrampolineY) OnTrampolineExit();
    ScoreContact(object);
    CarryDownSlide(object);
}

void kockaskript::TouchBalloon(const Object& part) {
    // The balloon and its string hang under the part that rises, which hangs under the balloon's own object.
    const Object* seen = part.Parent();
    // Climbs two levels and gives null if either parent is missing.
    balonekBum* balloon = seen && seen->Parent() ? seen->Parent()->Get<balonekBum>() : nullptr;
    if (!balloon) return;
    if (part.Name() == "Provazek") balloon->uleti();
    if (part.Name() == "Balonek") {
        PopBaloon();
        balloon->vybuchh();
    }
}

void kockaskript::GreetPerson(const Object& person) {
    AudioSource* voice = person.Get<AudioSource>();
    // The voice is checked first, so a silent person does not start the cooldown. The flag is
    // shared: one greeting keeps everyone quiet for 5 seconds.
    if (!voice || std::exchange(cooldownNaLidi, true)) return;
    voice->Play();
    After(kVoiceCooldown, [this] { cooldownNaLidi = false; });
}

}
