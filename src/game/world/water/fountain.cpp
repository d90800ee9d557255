/*
 * Switches particles on and off for two kinds of water. One moves an emitter between its stored
 * default rate and `bubblesRateWithPlayer`, in single player only. The other turns its particles
 * on when executed, swaps a material to look used, and leaves a timer to call `konec`, which turns
 * them off.
 */
#include "game/world/water/fountain.h"

#include "engine/physics/colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {
namespace {

constexpr float kTankStream = 7;
constexpr float kPrinterStream = 20;
constexpr std::string_view kPrinterMark = "xx";

}

void voda::Describe(Type<voda>& type) {
    type.Field("bubblesParticleSystem", &voda::bubblesParticleSystem)
        .Field("bubblesRateWithPlayer", &voda::bubblesRateWithPlayer);
}

void voda::OnCreate() {
    // Kept from the start, since entering overwrites the emitter's rate and leaving has only this
    // copy to restore.
    if (bubblesParticleSystem) bubblesRateDefault = bubblesParticleSystem->rate;
}

void voda::OnTriggerEnter(Collider& other) {
    if (!IsSinglePlayer()) return;
    // The fountain's ball counts once; the cat's own hook for it does nothing more.
    if (other.Owner().HasTag("Ball")) other.Owner().SetTag("Untagged");
    if (other.Owner().HasTag("Player") && bubblesParticleSystem) bubblesParticleSystem->rate = bubblesRateWithPlayer;
}

void voda::OnTriggerLeave(Collider& other) {
    if (IsSinglePlayer() && other.Owner().HasTag("Player") && bubblesParticleSystem) {
        bubblesParticleSystem->rate = bubblesRateDefault;
    }
}

void vodaNadrz::Describe(Type<vodaNadrz>& type) {
    type.Field("partikly", &vodaNadrz::partikly)
        .Field("burnMat", &vodaNadrz::burnMat)
        .Field("bottle", &vodaNadrz::bottle)
        .Method("Execute", &vodaNadrz::Execute)
        .Method("konec", &vodaNadrz::konec);
}

void vodaNadrz::funkce() {
    MeshRenderer* used = bottle ? bottle.Get() : Get<MeshRenderer>();
    // The name picks the branch: "xx1" runs as a printer, and once renamed it fails this test.
    if (Owner().Name().starts_with(kPrinterMark)) {
        if (burnMat && used) used->material = *burnMat;
        if (partikly) partikly->SetActive(true);
        // Renamed, a second use takes it for a tank.
        Owner().SetName("tiskarnaKonec");
        After(kPrinterStream, [this] { konec(); });
        return;
    }
    if (partikly) partikly->SetActive(true);
    // Only this branch gives up the box collider and ignores `used`: without a `bottle` the
    // material stays as it was.
    if (BoxCollider* box = Get<BoxCollider>()) box->SetEnabled(false);
    if (bottle && burnMat) bottle->material = *burnMat;
    After(kTankStream, [this] { konec(); });
}

void vodaNadrz::konec() {
    if (partikly) partikly->SetActive(false);
}

}
