#include "game/multiplayer/match/shared_push.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/world/interfaces.h"

namespace game::inline multiplayer {

void SharedPush::Describe(Type<SharedPush>& type) {
    type.Field("executeOnPush", &SharedPush::executeOnPush)
        .Field("tagToCheck", &SharedPush::tagToCheck)
        .Field("pushEvery", &SharedPush::pushEvery);
}

void SharedPush::DescribeRemote(Remote<SharedPush>& remote) {
    // A scene's own object, which every member may call.
    remote.Method("Push", &SharedPush::Push, services::Caller::Anyone);
}

void SharedPush::OnTriggerEnter(Collider& other) {
    if (!IsNetworked() || !other.Owner().HasTag(tagToCheck) || Time().now - pushedAt < pushEvery) return;
    // Every game sees every cat run in; only the cat's own game tells the room, or a push would go out once a player.
    const Object* room = FindByTag("Room");
    const RoomMultiplayerMenu* match = room ? room->Get<RoomMultiplayerMenu>() : nullptr;
    const kockaskript* own = match ? match->LocalCat() : nullptr;
    if (!own || !other.Owner().IsWithin(own->Owner())) return;
    pushedAt = Time().now;
    Send("Push", services::Target::All, false);
}

void SharedPush::Push() {
    if (auto* executable = executeOnPush ? executeOnPush->Get<IExecutable>() : nullptr) executable->Execute();
}

}
