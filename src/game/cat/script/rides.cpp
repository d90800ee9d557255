#include "engine/scene/instantiate.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/world/spawning/spawn.h"

namespace game::inline cat {
namespace {

/// Where each kind of carousel seats the cat, in the seat's own space, and how it is turned there.
struct Seating {
    Vec3 position;
    Vec3 angles;
};

constexpr Seating kSeating[] = {
    {{0, 0.045f, 0.17f}, {-41.7f, 0, 0}}, // a carousel
    {{0, 1, 1.14f}, {16, -91, 0}},        // a ceiling fan
    {{0, 0, 0}, {0, 0, 0}},               // a gramophone
};

/// A cat that has jumped off cannot be seated again or charge a jump until it has landed and walked clear.
constexpr float kJumpOffTime = 2;
constexpr float kExitArea = 1;
constexpr float kExitClearance = 0.3f;

}

void kockaskript::OnCarousel(bool key, Object* carousel, Carousels::Type type, bool) {
    rides.kolotoc = key;
    if (key && carousel) {
        rides.carouselExitPoint = parentObj->Position();
        rides.carousel = carousel;
        rides.formerParent = parentObj->Parent();
        Object& seat = CreateObject("tempParent", {.parent = carousel});
        parentObj->SetParent(&seat, Keep::Local);
        const Seating& seating = kSeating[static_cast<size_t>(type)];
        parentObj->SetLocalPosition(seating.position);
        parentObj->SetLocalRotation(FromEuler(seating.angles));
        if (jump.skokk) ResetJumpValues();
    }
    catMovement->OnCarousel(key);
    SetSkokSlider(0);
}

void kockaskript::OnVehicle(bool key) {
    catMovement->OnCarousel(key);
    catMovement->EnableCameraRig(!key);
    if (key && jump.skokk) {
        ResetJumpValues();
        SetSkokSlider(0);
    }
}

void kockaskript::OnCarouselJumpOff() {
    rides.isJumpingOutOfCarousel = true;
    // Back under the avatar's root, where the camera and the rest of the cat expect it.
    parentObj->SetParent(rides.formerParent.Get());
    if (rides.carouselExitPoint) {
        const Spawn* spawn = rides.carousel ? rides.carousel->Get<Spawn>() : nullptr;
        const Vec3 exit = *rides.carouselExitPoint;
        parentObj->SetPosition(spawn ? spawn->GetEmptySpace(exit, kExitArea, kExitClearance) : exit);
        rides.carouselExitPoint.reset();
    }
    parentObj->SetRotation(FromEuler({0, ToEuler(parentObj->Rotation()).y, 0}));
    parentObj->SetLocalScale(Vec3(1));
    OnCarousel(false, nullptr, Carousels::Type::Carousel, false);
    After(kJumpOffTime, [this] { rides.isJumpingOutOfCarousel = false; });
}

}
