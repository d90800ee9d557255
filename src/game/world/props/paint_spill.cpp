#include "game/world/props/paint_spill.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// Tins settle as a level loads, and that must not spill them.
constexpr float kArmAfter = 1.5f;
/// Its up leans at least this far from the vertical, in cosine: it lies on its side, or worse.
constexpr float kOnItsSide = 0.35f;
/// It has all but stopped rolling, in metres a second.
constexpr float kAtRest = 0.3f;
/// The paint lies this far above what it runs onto, so that it is not lost in it.
constexpr float kFilm = 0.003f;
constexpr float kLookDown = 1;

}

void PaintSpill::Describe(Type<PaintSpill>& type) {
    type.Field("puddle", &PaintSpill::puddle).Field("sound", &PaintSpill::sound).Field("reach", &PaintSpill::reach);
}

void PaintSpill::OnCreate() {
    if (puddle) puddle->SetActive(false);
    Use<Audio>().Takes(sound);
    After(kArmAfter, [this] { armed = true; });
}

void PaintSpill::OnFrame() {
    if (!armed || spilt || !puddle || Owner().Up().y > kOnItsSide) return;
    const Body* body = Get<Body>();
    if (body && glm::length(body->Velocity()) > kAtRest) return;
    Spill();
}

void PaintSpill::Spill() {
    spilt = true;
    // The paint runs out of the mouth, which the tin's up points to, and down onto the first thing below it.
    Vec3 along = Owner().Up();
    along.y = 0;
    along = glm::length(along) > 0 ? glm::normalize(along) : Owner().Forward();
    const Vec3 mouth = Owner().Position() + along * reach + kUp * 0.05f;
    const auto below = Use<Physics>().Raycast(mouth, -kUp, kLookDown, {.ignore = &Owner()});
    const Vec3 where = below ? below->point : Vec3(mouth.x, Owner().Position().y, mouth.z);
    Object& paint = *puddle;
    paint.SetParent(Owner().Parent());
    paint.SetPosition(where + kUp * kFilm);
    paint.SetRotation(LookRotation(along));
    paint.SetActive(true);
    Use<Audio>().PlayAt(Use<Audio>().Draw(sound), where);
}

}
