/*
 * Runs a balloon that can pop (vybuchh) or fly off (uleti). A flight sets `leti`, OnFrame lifts
 * the balloon while it is set, and hide ends it. Both ways take the balloon tag off, and Unhide
 * puts it back with the visible part.
 */
#include "game/world/props/balloon.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {
namespace {

constexpr std::string_view kBalloonTag = "Balonek";
constexpr float kRiseSpeed = 1;
constexpr float kFlightTime = 10;
/// A popped balloon comes back only in a match, where there are others to pop it again.
constexpr float kPoppedReturn = 25;
constexpr float kFlownReturnAlone = 120;
constexpr float kFlownReturnInMatch = 35;

}

void balonekBum::Describe(Type<balonekBum>& type) {
    type.Field("skryt", &balonekBum::skryt)
        .Field("vybuch", &balonekBum::vybuch)
        .Field("leti", &balonekBum::leti)
        .Method("vybuchh", &balonekBum::vybuchh)
        .Method("uleti", &balonekBum::uleti)
        .Method("hide", &balonekBum::hide)
        .Method("Unhide", &balonekBum::Unhide);
}

void balonekBum::vybuchh() {
    Retag(kUntagged);
    if (skryt) skryt->SetActive(false);
    if (vybuch) vybuch->SetActive(true);
    if (AudioSource* sound = Get<AudioSource>()) sound->Play();
    // Alone, a pop schedules no return.
    if (!IsSinglePlayer()) After(kPoppedReturn, &balonekBum::Unhide);
}

void balonekBum::uleti() {
    // A second call in flight is ignored, so hide is scheduled once per flight.
    if (std::exchange(leti, true)) return;
    After(kFlightTime, &balonekBum::hide);
}

void balonekBum::OnFrame() {
    if (!leti) return;
    // Scaled by the frame time: 1 unit a second for 10 seconds lifts it about 10 units.
    if (skryt) skryt->Move(kUp * (kRiseSpeed * Time().delta));
    if (ClipPlayer* clips = Get<ClipPlayer>()) clips->SetEnabled(false);
}

void balonekBum::hide() {
    Retag(kUntagged);
    leti = false;
    if (skryt) {
        skryt->SetActive(false);
        // Undoes the climb while it is hidden, so it reappears where it started.
        skryt->SetLocalPosition(Vec3(0));
    }
    After(IsSinglePlayer() ? kFlownReturnAlone : kFlownReturnInMatch, &balonekBum::Unhide);
}

void balonekBum::Unhide() {
    if (ClipPlayer* clips = Get<ClipPlayer>()) clips->SetEnabled(false);
    Retag(kBalloonTag);
    if (skryt) skryt->SetActive(true);
}

void balonekBum::Retag(std::string_view tag) {
    Owner().SetTag(tag);
    if (!skryt) return;
    // The parts carry the tag as well as the owner, so they must change together. A part that is
    // not found is skipped.
    for (const char* part : {"Balonek", "Provazek"}) {
        if (Object* found = skryt->Find(part)) found->SetTag(tag);
    }
}

}
