#include "game/world/creatures/spider.h"

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/spline_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/ui/slider.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/save_keys.h"
#include "game/quests/quest_event_manager.h"
#include "game/world/characters/animation_on_off.h"

namespace game::inline world {
namespace {

/// A pounce costs from the first to the last of these, so the third kills it at the soonest and the fifth at the
/// latest.
constexpr int kLeastHit = 20;
constexpr int kMostHit = 49;
constexpr float kFullLife = 100;
constexpr float kCrawlSpeed = 1.5f;

}

void PavoukLife::Describe(Type<PavoukLife>& type) {
    type.Extends<PreyBase>()
        .Field("LifeEnergy", &PavoukLife::LifeEnergy)
        .Field("anim", &PavoukLife::anim)
        .Field("trigger", &PavoukLife::trigger)
        .Field("slider", &PavoukLife::slider)
        .Field("FS", &PavoukLife::FS)
        .Field("deadBool", &PavoukLife::deadBool)
        .Method("Damage", &PavoukLife::Damage);
}

void PavoukLife::OnStart() {
    PreyBase::OnStart();
    if (!anim) anim = Get<ClipPlayer>();
    if (FS) FS->speed = kCrawlSpeed;
}

void PavoukLife::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    const CatMovement* movement = other.Owner().Get<CatMovement>();
    if (!movement || !movement->IsInPunch) return;
    if (!player) player = &other.Owner();
    Damage();
}

void PavoukLife::Damage() {
    if (deadBool) return;
    LifeEnergy -= Use<Random>().Int(kLeastHit, kMostHit + 1);
    if (slider) slider->value = std::max(LifeEnergy, 0) / kFullLife;
    if (LifeEnergy <= 0) Die();
}

void PavoukLife::Die() {
    deadBool = true;
    PreyBase::OnDead(false);
    if (slider && slider->Owner().Parent()) slider->Owner().Parent()->SetActive(false);
    if (FS) {
        FS->SetEnabled(false);
        if (FS->spline) FS->spline->Owner().SetActive(false);
    }
    Owner().SetName("deadSpider");
    if (trigger) trigger->stop = true;
    if (anim) anim->Play("deathNormal");
    if (IsSinglePlayer()) {
        QuestEventManager::TriggerEvent("KillSpider");
    } else if (player) {
        // In a match the spider is a meal for the cat that first hurt it, through that cat's network companion.
        player->Send("AddEnergy");
    }
}

}
