#include "game/world/props/burn_effect.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// The tag of a flame that lights what it touches.
constexpr std::string_view kBurning = "svicka";
/// Paper takes a while to brown through.
constexpr float kScorchAfter = 3;

}

void BurnEffect::Describe(Type<BurnEffect>& type) {
    type.Field("burnMat", &BurnEffect::burnMat).Method("BurnEffectevent", &BurnEffect::BurnEffectevent);
}

void BurnEffect::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(kBurning)) After(kScorchAfter, &BurnEffect::BurnEffectevent);
}

void BurnEffect::BurnEffectevent() {
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) renderer = Owner().GetInChildren<MeshRenderer>();
    if (renderer && burnMat) renderer->material = *burnMat;
}

}
