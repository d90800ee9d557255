#include "game/cat/script/level_score.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/cat/hud/score_meter.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/world/holiday/gift.h"

namespace game::inline cat {
namespace {

using Reward = LevelScore::Reward;

constexpr Reward kProp{10, 29};
constexpr Reward kMarketProp{5, 14};
constexpr Reward kTouched{10, 34};
constexpr Reward kMarketTouched{7, 19};
constexpr Reward kTelevision{50, 149};
constexpr Reward kCandleFire{5, 59};
constexpr Reward kBoostedPunch{25, 54};
constexpr Reward kBalloon{10, 34};
constexpr Reward kCarousel{2, 14};
constexpr Reward kSandpit{7, 19};
constexpr Reward kGift{2, 69};
constexpr Reward kDecoration{2, 49};
/// What is left of a gift, and of a decoration, lingers so long for its sound and its confetti.
constexpr float kGiftLingers = 5;
constexpr float kDecorationLingers = 2;
/// The carousel pays for so many seconds from the first visit.
constexpr float kCarouselWindow = 180;

/// The market has so much to knock down that each thing pays less.
bool InMarket() {
    return ActiveSceneName() == kMarketLevel;
}

}

int LevelScore::Reward::Draw() const {
    return Use<Random>().Int(least, most + 1);
}

void LevelScore::Describe(Type<LevelScore>& type) {
    type.Field("skore", &LevelScore::skore).Field("scoreLabel", &LevelScore::scoreLabel);
}

void LevelScore::Set(int score) {
    skore = score;
    if (!scoreLabel) return;
    scoreLabel->text = std::to_string(skore);
    if (auto* meter = scoreLabel->Get<ScoreMeter>()) meter->Show(skore);
}

void LevelScore::Add(int points) {
    Set(SaturatingAdd(skore, points));
}

void LevelScore::AddAndCelebrate(int points) {
    if (auto* meter = scoreLabel ? scoreLabel->Get<ScoreMeter>() : nullptr) meter->Celebrate(points);
    Add(points);
}

void kockaskript::DescribeScore(Type<kockaskript>& type) {
    type.Group(&kockaskript::score)
        .Method("odmena", &kockaskript::odmena)
        .Method("odmenaTV", &kockaskript::odmenaTV)
        .Method("odmenaVanoce", &kockaskript::odmenaVanoce)
        .Method("odmenaBoostedPunch", &kockaskript::odmenaBoostedPunch)
        .Method("PopBaloon", &kockaskript::PopBaloon);
}

void kockaskript::Earn(int points, bool celebrate) {
    // Another player's cat earns on its owner's screen, not on this one.
    if (IsMultiplayer() && !inMatch) return;
    celebrate ? score.AddAndCelebrate(points) : score.Add(points);
    // In a match the same points go to the player's score in the room, which its companion keeps.
    if (inMatch) Owner().Send("prenos", points);
}

void kockaskript::odmena(int boostBonus) {
    Earn(SaturatingAdd(boostBonus, (InMarket() ? kMarketProp : kProp).Draw()), true);
}

void kockaskript::odmenaTV() {
    Earn(kTelevision.Draw(), true);
}

void kockaskript::odmenaVanoce() {
    Earn(kCandleFire.Draw(), true);
}

void kockaskript::odmenaBoostedPunch() {
    Earn(kBoostedPunch.Draw(), true);
}

void kockaskript::PopBaloon() {
    Earn(kBalloon.Draw(), false);
}

void kockaskript::ScoreContact(Object& other) {
    if (!other.HasTag("ObjectZem")) return;
    if (AudioSource* sound = other.Get<AudioSource>()) {
        sound->volume = 1;
        sound->Play();
    }
    Earn((InMarket() ? kMarketTouched : kTouched).Draw(), true);
    other.SetTag(kUntagged);
}

bool kockaskript::ScoreTrigger(const Object& other) {
    if (other.Name() == "kolotoc_karusol") {
        if (score.konecS) return false;
        score.Add(kCarousel.Draw());
        After(kCarouselWindow, [this] { score.konecS = true; });
    }
    if (other.Name() == "Pisk1" || other.Name() == "Pisk2") score.Add(kSandpit.Draw());
    return true;
}

}

namespace game::inline cat {

void kockaskript::Unwrap(Object& thing, Collider& collider, bool gift) {
    // An opened gift must not stand in the cat's way, nor sink through the floor while its confetti flies.
    for (Collider* part : thing.GetAll<Collider>()) part->SetEnabled(false);
    collider.SetEnabled(false);
    if (Body* body = thing.Get<Body>()) body->kinematic = true;
    if (AudioSource* sound = thing.Get<AudioSource>()) sound->Play();
    const Vanoce* looks = thing.Get<Vanoce>();
    if (looks && looks->mr) {
        if (MeshRenderer* mesh = looks->mr->Get<MeshRenderer>()) mesh->SetEnabled(false);
    }
    if (looks && looks->rozbity && gift) looks->rozbity->SetActive(true);
    thing.SetTag(kUntagged);
    score.Add((gift ? kGift : kDecoration).Draw());
    thing.Destroy(gift ? kGiftLingers : kDecorationLingers);
}

}
