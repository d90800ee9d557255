/*
 * Puts templates into the level on free spots, and shifts a skateboard about.
 * `SpawnItemController` picks a holder on creation and adds a `SpawnItem` to it; that one waits
 * for the player to enter its trigger, or for a call to `Execute`, and asks the `Spawn` beside it
 * where to put the item. `Spawn_tajnySkate` works apart from these, on a timer.
 */
#include "game/world/spawning/spawn_item.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/world/spawning/spawn.h"

namespace game::inline world {
namespace {

constexpr float kAreaSize = 1;
constexpr float kFreeRadius = 0.3f;
constexpr float kSkatePeriod = 15;
constexpr int kHidingPlaces = 4;
/// Of three draws, this one hides the board.
constexpr int kHidden = 1;

}

void SpawnItem::Describe(Type<SpawnItem>& type) {
    type.Field("itemPath", &SpawnItem::itemPath)
        .Field("applyPlayerPosition", &SpawnItem::applyPlayerPosition)
        .Field("offset", &SpawnItem::offset)
        .Field("done", &SpawnItem::done)
        .Method("Execute", &SpawnItem::Execute)
        .Method("ApplyPlayerPosition", &SpawnItem::ApplyPlayerPosition)
        .Method("SetItemPath", &SpawnItem::SetItemPath);
}

void SpawnItem::OnCreate() {
    spawn = Get<Spawn>();
}

void SpawnItem::OnTriggerEnter(Collider& other) {
    if (done || !other.Owner().HasTag("Player")) return;
    Execute();
    // Set here and not in `Execute`, so that direct calls can put down more items, before or after
    // the first visit.
    done = true;
}

void SpawnItem::Execute() {
    Vec3 center = Owner().Position() + offset;
    const Ref<GameController> game = GameController::Instance();
    if (applyPlayerPosition && game && game->player) center += Normalized(game->player->Owner().Forward());
    const Vec3 spot = spawn ? spawn->GetEmptySpace(center, kAreaSize, kFreeRadius) : center;
    if (!spawn) Report("It has no Spawn to find a free spot with.");
    // `instance` holds only the latest item; an earlier one is not removed here.
    instance = Instantiate(Asset<Template>(itemPath), {.position = spot, .rotation = kNoRotation});
}

void SpawnItemController::Describe(Type<SpawnItemController>& type) {
    type.Field("itemPath", &SpawnItemController::itemPath)
        .Field("holderPosibilities", &SpawnItemController::holderPosibilities)
        .Field("useChild", &SpawnItemController::useChild)
        .Field("applyPlayersPosition", &SpawnItemController::applyPlayersPosition);
}

void SpawnItemController::OnCreate() {
    if (holderPosibilities.empty() || itemPath.empty()) return Report(Owner().Name() + " is not set!");
    Object* holder = Use<Random>().Pick(holderPosibilities).Get();
    if (holder && useChild) holder = holder->ChildCount() > 0 ? &holder->Child(0) : nullptr;
    if (!holder) return Report(Owner().Name() + " is not set!");
    // Filled in after `Add`: the item's `OnCreate` looks only for its `Spawn`, and the path is
    // read later, in `Execute`.
    SpawnItem& item = holder->Add<SpawnItem>();
    item.itemPath = itemPath;
    item.applyPlayerPosition = applyPlayersPosition;
}

void Spawn_tajnySkate::Describe(Type<Spawn_tajnySkate>& type) {
    type.Field("body", &Spawn_tajnySkate::body).Method("ZmenaPozice", &Spawn_tajnySkate::ZmenaPozice);
}

void Spawn_tajnySkate::OnCreate() {
    // The first wait is as long as the later ones, so the board begins where the level put it.
    Repeat(kSkatePeriod, kSkatePeriod, &Spawn_tajnySkate::ZmenaPozice);
}

void Spawn_tajnySkate::ZmenaPozice() {
    // With fewer than four places nothing happens, not even the hiding; places past the fourth are
    // not drawn.
    if (vypnuto || body.size() < kHidingPlaces) return;
    if (const Ref<Object>& place = body[Use<Random>().Int(0, kHidingPlaces)])
        Owner().SetLocalPosition(place->Position());
    // Drawn even when the chosen place is empty and the board has not moved.
    Owner().SetActive(Use<Random>().Int(0, 3) != kHidden);
}

}
