/*
 * Polls a creature's mind five times a second, pinning it to its parent's origin while it rests
 * and letting its agent move it otherwise. A long timer and a separate trigger component both end
 * in `CurrentPos`, which fetches the creature back only if it is seeking at that moment.
 */
#include "game/world/creatures/current_position.h"

#include "engine/navigation/mind.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kCheckEvery = 0.2f;
/// How long a creature may go on seeking before it is fetched back.
constexpr float kLongestSeek = 15;
constexpr std::string_view kResting = "Idle";
constexpr std::string_view kSeeking = "Seek";

}

void CurrentPosition::Describe(Type<CurrentPosition>& type) {
    type.Field("fsm", &CurrentPosition::fsm)
        .Field("pohyb", &CurrentPosition::pohyb)
        .Method("CurrentPos", &CurrentPosition::CurrentPos);
}

void CurrentPosition::OnCreate() {
    // References set beforehand win; only empty ones are filled from the same object.
    if (!fsm) fsm = Get<Mind>();
    if (!pohyb) pohyb = Get<NavMeshAgent>();
    if (!fsm || !pohyb) {
        Report("It needs a Mind and a NavMeshAgent to keep in place.");
        return;
    }
    // The agent stays off until a check finds the mind in some state other than resting.
    pohyb->SetEnabled(false);
    Repeat(0, kCheckEvery, &CurrentPosition::UpdateInvoke);
}

void CurrentPosition::UpdateInvoke() {
    const bool resting = fsm->IsIn(kResting);
    // Repeated at each check, so a resting creature that gets pushed returns home; its scale is
    // kept.
    if (resting) Owner().SetLocal(Vec3(0), kNoRotation, Owner().LocalScale());
    pohyb->SetEnabled(!resting);
    // Each check would otherwise add another long one, hundreds of them over a long search.
    if (fsm->IsIn(kSeeking) && !IsScheduled(&CurrentPosition::UpdateInvoke2)) {
        After(kLongestSeek, &CurrentPosition::UpdateInvoke2);
    }
}

void CurrentPosition::CurrentPos() {
    // This can be called by name even when `OnCreate` gave up for want of a part, so both are
    // tested again.
    if (fsm && pohyb && fsm->IsIn(kSeeking)) GoHome();
}

void CurrentPosition::GoHome() {
    Owner().SetLocal(Vec3(0), kNoRotation, Owner().LocalScale());
    // The agent stays off only until the next check, which turns it on again if the mind is still
    // not resting.
    pohyb->SetEnabled(false);
}

void CurrentPTrigger::Describe(Type<CurrentPTrigger>& type) {
    type.Field("Currpos", &CurrentPTrigger::Currpos);
}

void CurrentPTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("male")) return;
    if (!Currpos) {
        if (!std::exchange(toldNoCreature, true)) Report("It has no creature to send home.");
        return;
    }
    // The call goes by name, so this text must match the one registered in
    // `CurrentPosition::Describe`.
    Currpos->Send("CurrentPos");
}

}
