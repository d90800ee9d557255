#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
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

/// Where the ride's camera looks from, in the cat's space, how far it looks down, and how wide.
struct RideView {
    Vec3 position;
    float pitch;
    float fieldOfView;
};

/// A little further back than close behind, so that the tail does not fill the picture.
constexpr RideView kCarouselView{{0, 0.5f, -0.62f}, 21.6f, 64};
constexpr RideView kSlideView{{0, 0.46f, -0.6f}, 20, 64};
constexpr RideView kNoView{{0, 0, 0}, 0, 60};

/// A cat that has jumped off cannot be seated again or charge a jump until it has landed and walked clear.
constexpr float kJumpOffTime = 2;
constexpr float kExitArea = 1;
constexpr float kExitClearance = 0.3f;

}

void kockaskript::Rides::Describe(Type<Rides>& type) {
    type.Field("kolotoc", &Rides::kolotoc)
        .Field("isJumpingOutOfCarousel", &Rides::isJumpingOutOfCarousel)
        .Field("kamera", &Rides::kamera);
}

void kockaskript::DescribeRides(Type<kockaskript>& type) {
    type.Group(&kockaskript::rides).Method("OnCarouselJumpOff", &kockaskript::OnCarouselJumpOff);
}

void kockaskript::OnCarousel(bool key, Object* carousel, Carousels::Type type, bool) {
    rides.kolotoc = key;
    if (key && carousel) {
        rides.carouselExitPoint = parentObj->Position();
        rides.carousel = carousel;
        rides.formerParent = parentObj->Parent();
        Object& seat = CreateObject("tempParent", {.parent = carousel});
        rides.tempParent = seat;
        parentObj->SetParent(&seat, Keep::Local);
        const Seating& seating = kSeating[static_cast<size_t>(type)];
        parentObj->SetLocalPosition(seating.position);
        parentObj->SetLocalRotation(FromEuler(seating.angles));
        if (jump.skokk) ResetJumpValues();
    }
    catMovement->OnCarousel(key);
    EnableStaticCamera(key);
    SetSkokSlider(0);
    Owner().Send("NotifyCarousel", key);
}

void kockaskript::OnVehicle(bool key) {
    Owner().Send("NotifyVehicle", key);
    catMovement->OnCarousel(key);
    catMovement->EnableCameraRig(!key);
    if (key && jump.skokk) {
        ResetJumpValues();
        SetSkokSlider(0);
    }
}

void kockaskript::OnCarouselJumpOff() {
    if (!rides.kolotoc) return;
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
    // A seat is made for every ride, so one left behind would pile up with each.
    if (rides.tempParent) rides.tempParent->Destroy();
    OnCarousel(false, nullptr, Carousels::Type::Carousel, false);
    After(kJumpOffTime, [this] { rides.isJumpingOutOfCarousel = false; });
}

void kockaskript::EnableStaticCamera(bool key) {
    if (rides.kamera) {
        const RideView& view = !key ? kNoView : rides.kolotoc ? kCarouselView : kSlideView;
        Object& camera = rides.kamera->Owner();
        camera.SetLocalPosition(view.position);
        camera.SetLocalRotation(FromEuler({view.pitch, 0, 0}));
        rides.kamera->fieldOfView = view.fieldOfView;
        camera.SetActive(key);
    }
    catMovement->EnableCameraRig(!key);
}

}
