#pragma once

#include "engine/core/signal.h"
#include "game/multiplayer/views/network_behaviour.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}

namespace game::inline multiplayer {

/// The match's news in the top right corner, each line for half a minute: who came, who joined in, who left. Each
/// line is sent to everyone, so all see the same.
class WhoKilledWho : public NetworkBehaviour {
public:
    struct WhoKillWho {
        std::string killer, killed, middleText;
        float timer = 0;
    };

    static void Describe(Type<WhoKilledWho>& type);
    static void DescribeRemote(Remote<WhoKilledWho>& remote);

    void PlayerJoinedRoom();
    void PlayerJoinedTeam(std::string team);
    void PlayerLeftRoom(std::string nickname);
    void networkAddMessage(std::string killer, std::string killed, std::string middleText, std::string teamName);

    const std::vector<WhoKillWho>& Lines() const { return whoKillWho; }

private:
    static constexpr float kLineSeconds = 30;
    /// A line that makes this many drops the oldest.
    static constexpr size_t kTooMany = 6;

    void OnStart() override;
    void OnFrame() override;
    void Show();

    /// The corner that shows the lines, made when the match starts.
    Asset<Template> panel{"templates/lobby/feed"};
    Asset<Template> row{"templates/lobby/feed_row"};
    Ref<Object> rows;
    std::vector<WhoKillWho> whoKillWho;
    /// The names of the room's players, kept so that one who has gone can still be named.
    std::vector<message::Member> known;
    std::vector<Connection> heard;
};

}
