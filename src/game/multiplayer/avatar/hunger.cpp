/*
 * Wears the owner's cat down with hunger and pays for what it touches. Hunger, run per frame on
 * the owner's copy, lowers jidlo and, when it drops below zero, sets konec and schedules zrani,
 * which moves the cat to the bowl and starts Cekani. That routine refills the food and clears
 * konec at its end, so that food can fall again. The physics callbacks either feed the cat through
 * Eat or pay points through prenos, with RewardOnce holding back repeated touches.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/avatar/prenosinfa.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/world/interfaces.h"

namespace game::inline multiplayer {
namespace {

using services::Target;

constexpr float kMeal = 60;
constexpr int kStarvingPenalty = 400;
constexpr float kStarveAfter = 0.3f;
constexpr int kBowlSeconds = 10;
constexpr float kFoodPerBowlSecond = 20;
/// The feeding sound plays again at this second at the bowl.
constexpr int kSecondSound = 4;
constexpr int kSpreadAtPlace = 2;

constexpr int kStarvingNotice = 4013, kStarvingNoticeDog = 4113, kBowlCountdown = 4014;

/// What pays when the cat touches it, once in so many seconds.
struct TouchReward {
    std::string_view name;
    int block;
    float seconds;
};
// Each block is an index into odmenaVypnuta and must stay below its size of 9. Props with the same
// block share one wait: once kolotoc has paid, trampolina pays nothing for 5 seconds either.
constexpr TouchReward kTouchRewards[] = {
    {"Pisk1", 2, 10}, {"Pisk2", 3, 10}, {"kolotoc_karusol", 5, 2}, {"kolotoc", 4, 5}, {"trampolina", 4, 5}};
constexpr int kBallBlock = 1;
constexpr float kBallSeconds = 10;

}

void prenosinfa::OnFrame() {
    if (IsMine()) Hunger();
}

void prenosinfa::Hunger() {
    const float now = static_cast<float>(Time().now);
    // More than a second must pass, and the excess is not carried over, since cas takes the
    // current time. While konec is set nothing falls here, because Cekani then sets jidlo itself.
    if (konec || now - cas <= 1) return;
    cas = now;
    jidlo -= 1;
    ShowFood();
    // Zero is not starving yet: from 1, one fall gives 0 and returns, and the next gives -1 and
    // goes on.
    if (jidlo >= 0) return;
    jidlo = 0;
    konec = true;
    if (kocka && kocka->IsSkating()) kocka->sesednoutZeSkate();
    if (isOnCarousel && kocka) kocka->OnCarouselJumpOff();
    After(kStarveAfter, &prenosinfa::zrani);
}

void prenosinfa::Eat(float food) {
    // Surplus is lost: 280 and a meal of 60 give 300, not 340.
    jidlo = std::min(jidlo + food, kFullFood);
    ShowFood();
}

void prenosinfa::ShowFood() {
    if (foodSlider) foodSlider->value = jidlo / kFullFood;
}

void prenosinfa::zrani() {
    // The amount is positive although it is a penalty: konec, set in Hunger, is still true here
    // and marks the time when points go the other way.
    prenos(kStarvingPenalty);
    ToFeedingPlace();
    if (auto* animator = Get<Animator>()) animator->Play("A_eat");
    NotifyFeedingStart();
    if (kocka) kocka->isActiveControl = false;
    const bool dog = GameController::Instance()->GetPlayerType() == GameController::PlayerType::Dog;
    if (GUIzrani) {
        GUIzrani->SetActive(true);
        if (auto* notice = GUIzrani->GetInChildren<Label>()) {
            notice->text = LocalizationManager::Instance().GetText(dog ? kStarvingNoticeDog : kStarvingNotice);
        }
    }
    if (miska) miska->SetActive(true);
    Run(Cekani());
}

Routine prenosinfa::Cekani() {
    auto* voice = Get<AudioSource>();
    auto countdown = [this](int seconds) {
        if (!casLabel.empty() && casLabel[0])
            casLabel[0]->text = Localized(kBowlCountdown, fmt::format(" 0:{}", seconds));
    };
    if (voice && zraniZvuk) voice->PlayOneShot(zraniZvuk);
    countdown(kBowlSeconds);
    co_await Seconds(1);
    for (int second = 1; second < kBowlSeconds; ++second) {
        // Food is set, not added, so anything eaten meanwhile is overwritten. It climbs from 20 at
        // second 1 to 180 at second 9, and the cat leaves the bowl with 180 after ten seconds.
        jidlo = kFoodPerBowlSecond * static_cast<float>(second);
        ShowFood();
        countdown(kBowlSeconds - second);
        if (second == kSecondSound && voice && zraniZvuk) voice->PlayOneShot(zraniZvuk);
        co_await Seconds(1);
    }
    NotifyFeedingEnd();
    if (kocka) kocka->isActiveControl = true;
    if (GUIzrani) GUIzrani->SetActive(false);
    if (miska) miska->SetActive(false);
    // Hunger resumes on the next frame and takes a point at once, as cas still holds the time when
    // starving began.
    konec = false;
}

void prenosinfa::NotifyFeedingStart() {
    if (!IsMine()) return;
    if (catMovement) catMovement->OnFeedingStart();
    Send("OnFeedingStart", Target::All, true);
}

void prenosinfa::NotifyFeedingEnd() {
    if (!IsMine()) return;
    if (catMovement) catMovement->OnFeedingEnd();
    Send("OnFeedingEnd", Target::All, true);
}

void prenosinfa::ToFeedingPlace() {
    if (!spawnjidlo || !player) return;
    const int spread = Use<Random>().Int(-kSpreadAtPlace, kSpreadAtPlace + 1);
    player->SetPosition(spawnjidlo->Position() + Vec3(static_cast<float>(spread), 0, 0));
}

void prenosinfa::RewardOnce(int block, float seconds) {
    // The flag goes up before the payment and comes down by timer, so touches during the wait
    // neither pay nor prolong it.
    if (odmenaVypnuta[block]) return;
    odmenaVypnuta[block] = true;
    prenos(Use<Random>().Int(10, 35));
    After(seconds, [this, block] { odmenaVypnuta[block] = false; });
}

void prenosinfa::OnTriggerEnter(Collider& other) {
    Object& object = other.Owner();
    if (object.HasTag("multiItem")) {
        if (auto* voice = Get<AudioSource>(); voice && ChramstZvuk) voice->PlayOneShot(ChramstZvuk);
        // Each copy eats what it touches, but only the one that counts feeds its owner.
        if (IsMine()) Eat(kMeal);
        // The collider may sit on a child, so the object that carries the network view is the one
        // to remove; without a view it is the touched object itself.
        Object& meal = object.GetInParents<NetworkView>() ? object.GetInParents<NetworkView>()->Owner() : object;
        if (IsMine() || Views().Client().IsMaster()) {
            if (Object* room = FindByTag("Room")) {
                if (auto* match = room->Get<RoomMultiplayerMenu>()) match->DestroyZradlo(&meal);
            }
        }
        meal.Destroy();
        return;
    }
    // Unlike the props in the table, this pays on every entry, with no wait.
    if (object.HasTag("gnome")) return prenos(Use<Random>().Int(10, 35));
    if (object.HasTag("teleport")) return ToFeedingPlace();
    for (const TouchReward& reward : kTouchRewards) {
        if (object.Name() == reward.name) return RewardOnce(reward.block, reward.seconds);
    }
}

void prenosinfa::OnContact(const Contact& contact) {
    if (contact.other.Owner().HasTag("Ball")) RewardOnce(kBallBlock, kBallSeconds);
}

void prenosinfa::OnTriggerStay(Collider& other) {
    // This is called for as long as the colliders overlap, so the punch may begin after the prey
    // was already in reach.
    if (!IsMine() || !catMovement || !catMovement->IsInPunch || !other.Owner().HasTag("SinglePunchPrey")) return;
    if (auto* prey = other.Owner().GetInParents<IKillable>()) {
        prey->OnDead(true);
        Eat(kMeal);
    }
}

}
