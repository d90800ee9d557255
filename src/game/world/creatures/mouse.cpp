/*
 * Drives a mouse by the state machine held in `Mind`: `OnFrame` looks at distances and arrival and
 * asks for a new state, and the `changed` signal brings each change back to `Enter`, which sets
 * speed, visibility, animation and sound for it. A flight starts from `Enter` too, through `Flee`,
 * and `OnFrame` notices its end. `home`, the place where it starts, anchors both waking and
 * fleeing, and `flights` counts its recent runs until it cowers or calms down.
 */
#include "game/world/creatures/mouse.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/mind.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/wander.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"

namespace game::inline world {
namespace {

// The states of its mind.
constexpr const char* kHiding = "Hiding";
constexpr const char* kOut = "Out";
constexpr const char* kStartled = "Startled";
constexpr const char* kFleeing = "Fleeing";
constexpr const char* kCowering = "Cowering";
constexpr const char* kCaught = "Caught";

constexpr const char* kSqueaks = "sounds/creatures/mouse";
constexpr const char* kPatter = "sounds/creatures/mouse_scurry";
/// Places to run to that it weighs up, each a way away from where it is.
constexpr int kEscapes = 8;
/// It keeps this near home, where it knows its way.
constexpr float kRoam = 1.8f;
/// It runs into the open, where the cat can follow, for the hunt to be fair.
constexpr float kCatsRoom = 0.25f;

}

void Mouse::Describe(Type<Mouse>& type) {
    type.Extends<Prey>()
        .Field("wakeDistance", &Mouse::wakeDistance)
        .Field("fleeDistance", &Mouse::fleeDistance)
        .Field("walkSpeed", &Mouse::walkSpeed)
        .Field("runSpeed", &Mouse::runSpeed)
        .Field("fleeLength", &Mouse::fleeLength)
        .Field("tiresAfter", &Mouse::tiresAfter)
        .Field("calmAfter", &Mouse::calmAfter)
        .Field("model", &Mouse::model)
        .Field("caughtEffect", &Mouse::caughtEffect);
}

void Mouse::OnStart() {
    Prey::OnStart();
    agent = Get<NavMeshAgent>();
    mind = Get<Mind>();
    wander = Get<Wander>();
    animator = model ? model->Get<Animator>() : nullptr;
    home = Owner().Position();
    // Returning here leaves `listening` unconnected, so `Enter`, which uses `agent` untested,
    // never runs without one.
    if (!agent || !mind) return Report("A mouse needs an agent and a state machine.");
    listening = mind->changed.Connect([this](const std::string&, const std::string& entered) { Enter(entered); });
    // The signal tells of changes alone, so the state it starts in has to be applied by hand.
    Enter(mind->Current());
}

bool Mouse::IsCatWithin(Vec3 point, float distance) const {
    const Ref<kockaskript> cat = GameController::Instance() ? GameController::Instance()->player : nullptr;
    return cat && glm::distance(cat->Owner().Position(), point) < distance;
}

bool Mouse::HasArrived() const {
    // While a path is pending, the remaining distance does not yet speak for the new destination,
    // and a flight just begun could seem to be over.
    return !agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance;
}

void Mouse::Enter(const std::string& state) {
    if (wander) wander->SetEnabled(state == kOut);
    // In its hole it can be neither seen nor caught.
    if (model) model->SetActive(state != kHiding);
    if (Collider* reach = Get<Collider>()) reach->SetEnabled(state != kHiding);
    if (animator) animator->SetBool("Cowering", state == kCowering);
    agent->speed = state == kFleeing ? runSpeed : walkSpeed;
    if (state == kHiding || state == kStartled || state == kCowering || state == kCaught) agent->ResetPath();
    if (state == kStartled) {
        if (animator) animator->SetTrigger("Startle");
        Squeak();
    } else if (state == kCowering) {
        // When it has got over its fright, it runs as far as ever.
        flights = 0;
        Squeak();
    } else if (state == kFleeing) {
        if (audioSource) audioSource->PlayTake(kPatter);
        // Last, as finding no way out changes its mind again.
        Flee();
    }
}

void Mouse::OnFrame() {
    if (!mind || !agent) return;
    if (animator) animator->SetFloat("Speed", glm::length(agent->Velocity()));
    // `fledAt` is negative until a first flight has ended. With `calmAfter` at 45, a run that
    // ended 46 seconds ago no longer counts towards tiring.
    if (fledAt >= 0 && Time().now - fledAt > calmAfter) flights = 0;

    if (mind->IsIn(kHiding)) {
        if (IsCatWithin(home, wakeDistance)) mind->ChangeState(kOut);
    } else if (mind->IsIn(kOut)) {
        if (IsCatWithin(Owner().Position(), fleeDistance)) mind->ChangeState(kStartled);
    } else if (mind->IsIn(kFleeing)) {
        if (!HasArrived()) return;
        fledAt = Time().now;
        // With `tiresAfter` at 2, the first flight brings the count to 1 and ends in Out; the
        // second brings it to 2 and ends in Cowering, where `Enter` clears it.
        mind->ChangeState(++flights >= tiresAfter ? kCowering : kOut);
    }
}

void Mouse::Flee() {
    NavMeshSurface* surface = agent->surface ? agent->surface.Get() : Use<Navigation>().Main();
    const NavMesh* mesh = surface && surface->IsReady() ? surface->Mesh() : nullptr;
    const Ref<kockaskript> cat = GameController::Instance() ? GameController::Instance()->player : nullptr;
    if (!mesh || !cat) return mind->ChangeState(kOut);
    const Vec3 from = cat->Owner().Position();
    std::optional<Vec3> best;
    float bestDistance = -1;
    for (int draw = 0; draw < kEscapes; ++draw) {
        const auto point = mesh->RandomPointAround(Owner().Position(), fleeLength, Use<Random>());
        // Points are drawn round where it stands but kept within `kRoam` of home; without that
        // test, one flight after another could carry it away from its hole.
        if (!point || glm::distance(*point, home) > kRoam || !HasRoomAbove(*point, kCatsRoom, Owner())) continue;
        const float distance = glm::distance(*point, from);
        if (distance <= bestDistance) continue;
        best = point;
        bestDistance = distance;
    }
    // With no place left or no way there it cowers; with no mesh or cat, above, it goes back to
    // Out instead.
    if (!best || !agent->SetDestination(*best)) mind->ChangeState(kCowering);
}

void Mouse::Squeak() {
    if (audioSource) audioSource->PlayTake(kSqueaks);
}

void Mouse::OnDead(bool destroy) {
    // The change runs `Enter`, which halts the agent, ahead of the trigger and the base's delayed
    // removal. A mouse already in Caught does not enter it again.
    if (mind && !mind->IsIn(kCaught)) mind->ChangeState(kCaught);
    if (animator) animator->SetTrigger("Caught");
    if (caughtEffect.IsSet()) Instantiate(caughtEffect, {.position = Owner().Position()});
    Prey::OnDead(destroy);
}

}
