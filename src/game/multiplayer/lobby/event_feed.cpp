/*
 * Keeps a short list of match events in step across the players and draws it as rows. An
 * announcement is not added locally: it goes out as a remote call to all, and `networkAddMessage`
 * puts it in the list on each game that receives it, the sender's included. Every change to the
 * list, whether by arrival, expiry or leaving the room, ends in `Show`, which rebuilds the rows. A
 * second list, of the room's players, supplies the nickname once a player has left.
 */
#include "game/multiplayer/lobby/event_feed.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {
namespace {

/// What the lines say travels in English, and each game shows it in its player's language.
struct Saying {
    std::string_view sent;
    int text;
};
constexpr Saying kSayings[] = {{"connected", 9031}, {"joined battle", 9032}, {"left", 9033}};

// Matches the whole text, so "joined battle" is translated, while "joined " followed by another
// team's name finds no entry and is shown as it was sent.
std::string Shown(const std::string& middleText) {
    for (const Saying& saying : kSayings) {
        if (middleText == saying.sent) return Localized(saying.text);
    }
    return middleText;
}

}

void WhoKilledWho::Describe(Type<WhoKilledWho>& type) {
    type.Field("panel", &WhoKilledWho::panel)
        .Field("row", &WhoKilledWho::row)
        .Method("PlayerJoinedTeam", &WhoKilledWho::PlayerJoinedTeam)
        .Method("PlayerLeftRoom", &WhoKilledWho::PlayerLeftRoom);
}

void WhoKilledWho::DescribeRemote(Remote<WhoKilledWho>& remote) {
    remote.Method("networkAddMessage", &WhoKilledWho::networkAddMessage, services::Caller::Anyone);
}

void WhoKilledWho::OnStart() {
    if (Object* corner = Instantiate(panel)) rows = corner->Find("Lines");
    Network& network = Use<Network>();
    known = network.Players();
    heard.push_back(network.playerLeft.Connect([this, &network](services::PlayerRef player) {
        // Looked up in the kept list, not the network's. One who is not in it goes without a line.
        auto gone = std::ranges::find(known, player, &message::Member::player);
        if (gone == known.end()) return;
        // Copied out before the erase, which invalidates the iterator and the entry behind it.
        std::string nickname = gone->nickname;
        known.erase(gone);
        // Only the master tells, so that the line comes once.
        if (network.IsMaster()) PlayerLeftRoom(nickname);
    }));
    heard.push_back(network.roomLeft.Connect([this] {
        whoKillWho.clear();
        Show();
        SetEnabled(false);
    }));
    if (network.InRoom()) PlayerJoinedRoom();
}

void WhoKilledWho::PlayerJoinedRoom() {
    Send("networkAddMessage", services::Target::All, false, Use<Network>().Nickname(), std::string(),
         std::string("connected"), std::string());
}

void WhoKilledWho::PlayerJoinedTeam(std::string team) {
    Send("networkAddMessage", services::Target::All, false, Use<Network>().Nickname(), std::string(), "joined " + team,
         std::string());
}

void WhoKilledWho::PlayerLeftRoom(std::string nickname) {
    Send("networkAddMessage", services::Target::All, false, std::move(nickname), std::string(), std::string("left"),
         std::string());
}

// The fourth text is part of the call's signature but is not kept. The new line is added before
// the count is checked, so the sixth pushes out the first and five at most remain.
void WhoKilledWho::networkAddMessage(std::string killer, std::string killed, std::string middleText, std::string) {
    whoKillWho.push_back({std::move(killer), std::move(killed), std::move(middleText), kLineSeconds});
    if (whoKillWho.size() >= kTooMany) whoKillWho.erase(whoKillWho.begin());
    Show();
}

void WhoKilledWho::OnFrame() {
    // Names change, and the room forgets one who has gone before it tells.
    if (Use<Network>().InRoom()) known = Use<Network>().Players();
    // Expiry can only shrink the list, so comparing sizes is enough to tell whether the rows must
    // be rebuilt; on other frames they are left alone.
    size_t before = whoKillWho.size();
    for (WhoKillWho& line : whoKillWho) line.timer -= Time().delta;
    std::erase_if(whoKillWho, [](const WhoKillWho& line) { return line.timer <= 0; });
    if (whoKillWho.size() != before) Show();
}

void WhoKilledWho::Show() {
    if (!rows) return;
    for (Object* shown : rows->Children()) shown->Destroy();
    for (const WhoKillWho& line : whoKillWho) {
        Object& shown = *Ref(Instantiate(row, {rows}));
        // A part without text is hidden: a "left" line has an empty `killed`, so its "Second" is
        // switched off.
        auto set = [&](std::string_view part, const std::string& text) {
            Object* found = shown.Find(part);
            if (found && found->Get<Label>()) found->Get<Label>()->text = text;
            if (found) found->SetActive(!text.empty());
        };
        set("First", line.killer);
        set("Middle", Shown(line.middleText));
        set("Second", line.killed);
    }
}

}
