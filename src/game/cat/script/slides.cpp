#include "engine/audio/audio_source.h"
#include "engine/navigation/spline.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/save_keys.h"

namespace game::inline cat {
namespace {

/// The slides, by the names of their tops, and how long a ride down each lasts.
struct SlideKind {
    std::string_view name;
    float seconds;
};

constexpr SlideKind kSlides[] = {
    {"Zluta_skluzavka", 4},    // yellow
    {"Modra_skluzavka", 3},    // blue
    {"Oranzova_skluzavka", 4}, // orange
    {"Zelena_skluzavka", 2},   // green
};

/// "Dead zone": ends a slide at once, for nothing.
constexpr std::string_view kDeadZone = "MrtvaZona";
constexpr LevelScore::Reward kSlideReward{50, 149};

/// The cat sits down at the top for so long, and lies at the foot for so long before it gets up.
constexpr float kSitDown = 0.45f;
constexpr float kLieAtFoot = 0.5f;

}

void kockaskript::Sliding::Describe(Type<Sliding>& type) {
    type.Field("skluzavka", &Sliding::skluzavka).Field("bezOdmeny", &Sliding::bezOdmeny);
}

void kockaskript::DescribeSlides(Type<kockaskript>& type) {
    type.Group(&kockaskript::sliding).Method("skluzavkaKonec", &kockaskript::skluzavkaKonec);
}

void kockaskript::OnSlideTrigger(Object& trigger) {
    if (!trigger.HasTag("Skluzavka")) return;
    if (trigger.Name() == kDeadZone) {
        sliding.bezOdmeny = true;
        return skluzavkaKonec();
    }
    const auto* kind = std::ranges::find(kSlides, trigger.Name(), &SlideKind::name);
    if (kind == std::end(kSlides) || sliding.skluzavka || rides.kolotoc || skating.naSkatu) return;
    if (!trigger.Get<Spline>()) return trigger.Get<Collider>()->Report("a slide needs a Spline down its chute");
    parentObj->SetRotation(trigger.Rotation());
    if (jump.skokk) ResetJumpValues();
    SetSkokSlider(0);
    OnSlide(true);
    if (AudioSource* whoosh = trigger.Get<AudioSource>()) whoosh->Play();
    sliding.ride = Run(SlideDown(trigger, kind->seconds));
}

Routine kockaskript::SlideDown(Ref<Object> slide, float seconds) {
    Spline* chute = slide->Get<Spline>();
    const float length = chute->Length();
    const float travel = std::max(seconds - kSitDown - kLieAtFoot, 0.5f);
    // It shuffles to the top of the chute while it sits down, then gathers speed and runs out on the flat at the foot.
    const Vec3 start = parentObj->Position();
    for (float time = 0; time < kSitDown; time += Time().delta) {
        parentObj->SetPosition(Lerp(start, chute->PointAt(0), time / kSitDown));
        co_await NextFrame();
    }
    for (float time = 0; slide && time < travel; time += Time().delta) {
        const float share = Clamp01(time / travel);
        const float along = length * share * share * (3 - 2 * share);
        parentObj->SetPosition(chute->PointAt(along));
        const Vec3 heading = chute->DirectionAt(along);
        parentObj->SetRotation(LookRotation(heading, kUp));
        co_await NextFrame();
    }
    if (slide) parentObj->SetPosition(chute->PointAt(length));
    parentObj->SetRotation(FromEuler({0, ToEuler(parentObj->Rotation()).y, 0}));
    co_await Seconds(kLieAtFoot);
    skluzavkaKonec();
}

void kockaskript::OnSlide(bool key) {
    if (!isInitialized) return;
    sliding.skluzavka = key;
    catMovement->OnSlide(key);
    EnableStaticCamera(key);
}

void kockaskript::skluzavkaKonec() {
    if (!sliding.skluzavka) return;
    Stop(sliding.ride);
    parentObj->SetRotation(FromEuler({0, ToEuler(parentObj->Rotation()).y, 0}));
    if (!sliding.bezOdmeny) {
        // In a match the ride counts only towards the player's score in the room.
        const int points = kSlideReward.Draw();
        if (IsSinglePlayer()) score.AddAndCelebrate(points);
        if (inMatch) Owner().Send("prenos", points);
    }
    DropCarriedBall();
    sliding.bezOdmeny = false;
    OnSlide(false);
}

void kockaskript::CarryDownSlide(Object& other) {
    if (!sliding.skluzavka || sliding.parentMic || !(other.HasTag("Ball") || other.HasTag("Kocka"))) return;
    sliding.parentMic = true;
    sliding.mic = other;
    sliding.micParent = other.Parent();
    if (Body* body = other.Get<Body>()) body->kinematic = true;
    other.SetParent(parentObj.Get());
}

void kockaskript::DropCarriedBall() {
    if (!sliding.mic || sliding.mic->Parent() != parentObj.Get()) return;
    sliding.mic->SetParent(sliding.micParent.Get());
    // Whatever held it still before, it rolls off at the foot.
    if (Body* body = sliding.mic->Get<Body>()) {
        body->kinematic = false;
        body->WakeUp();
    }
}

}
