#pragma once

#include "game/cat/avatar/dressing.h"
#include "game/multiplayer/views/network_behaviour.h"

namespace engine::inline animation {
class Animator;
}
namespace game::inline cat {
class kockaskript;
}

namespace game::inline multiplayer {

/// "Script for multiplayer": the root of every networked cat. On its owner's game it makes the cat the player's and
/// streams what it wears and how it walks; on every other game it makes the copy a puppet, dressed as its owner chose,
/// and shows it to the match for its name label.
class skriptnaMP : public NetworkBehaviour {
public:
    static void Describe(Type<skriptnaMP>& type);

    /// The nickname of the player whose cat this is.
    const std::string& OwnerName() const { return ownerName; }

    bool Observed() const override { return true; }
    void WriteStream(StreamWriter& out) override;
    void ReadStream(StreamReader& in) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetUpOwn();
    void SetUpRemote();
    /// Dresses the copy if the owner's look has changed.
    void Wear(int catType, const Look& look);
    void RemoteJumps(bool jumping, bool falling);

    Ref<Object> model;
    Ref<kockaskript> kocka;
    Ref<Animator> animator;
    std::string ownerName;

    /// The owner's choices, read from the save once.
    int typKocky = 1;
    Look look;
    /// What this copy was last dressed in.
    std::optional<std::pair<int, Look>> worn;

    /// The owner's gait as it last streamed it, which the copy's animator follows every frame.
    struct Gait {
        bool onGround = true;
        float vertical = 0, horizontal = 0;
    };
    std::optional<Gait> gait;

    // Jumps of owners that do not tell them by call.
    bool deprecatedSkokWasTriggered = false, deprecatedJumpDownWasTriggered = false;
};

}
