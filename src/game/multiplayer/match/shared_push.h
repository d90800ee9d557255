#pragma once

#include "game/multiplayer/views/network_behaviour.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

/// Lets any cat of a match set something going for the whole room, as a shove at the roundabout's bar does: when this
/// game's own cat runs into its trigger, "Push" goes to everyone, and every game sets it off. Alone in a level it does
/// nothing; a quest seed beside it sets the thing off there.
class SharedPush : public NetworkBehaviour {
public:
    static void Describe(Type<SharedPush>& type);
    static void DescribeRemote(Remote<SharedPush>& remote);

    /// Sets it off here, as everyone in the room does.
    void Push();

private:
    void OnTriggerEnter(Collider& other) override;

    /// What is set off, by its `IExecutable`.
    Ref<Object> executeOnPush;
    std::string tagToCheck = "Player";
    /// A cat that runs to and fro over the bar sends one push in this long.
    float pushEvery = 1;
    double pushedAt = -1e9;
};

}
