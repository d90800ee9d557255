/*
 * Runs the rooms on top of a Transport, with the time handed in by the caller. Received charges
 * the sender a token, decodes the message, checks it against the client's stage and passes it to
 * the Handle overload for its type, which changes the room and broadcasts the result. Tick closes
 * rooms, expires kept places and sends lobby lists. Clients and rooms point at each other, so a
 * client must leave its room before it is erased, and both containers must keep their elements in
 * place. Nothing is locked, so calls must not overlap.
 */
#include "services/rooms/room_server.h"

#include <algorithm>

#include "engine/core/log.h"

namespace services::inline rooms {

namespace {

/// Rooms hold at least one member and at most what a room's list of members may carry.
uint8_t ClampMembers(uint8_t wanted) {
    // Zero means no wish, and gets the largest room; a wish above the limit is cut down to it.
    return wanted == 0 ? Limits::members : std::min<uint8_t>(wanted, Limits::members);
}

constexpr uint32_t lobbyIntervalMs = 250;

/// The most objects one member may have in a room at once.
constexpr size_t objectsPerMember = 64;

}

RoomServer::RoomServer(Transport& transport, RateLimit rate) : transport(transport), rate(rate) {}

// Counts across all applications, because CreateRoom holds the whole server to one limit. Empty
// rooms that have not closed yet count too.
size_t RoomServer::Rooms() const {
    size_t count = 0;
    for (const auto& [key, application] : applications) count += application.rooms.size();
    return count;
}

void RoomServer::Connected(PeerId peer, uint32_t now) {
    Client& client = clients[peer];
    client.peer = peer;
    client.ref = PlayerRef{nextPlayer++};
    client.tokens = rate.burst;
    client.refilledMs = now;
}

void RoomServer::Received(PeerId peer, std::span<const uint8_t> bytes, uint32_t now) {
    nowMs = now;
    auto found = clients.find(peer);
    // Drop erases the client at once, so messages from a dropped peer that are still on their way
    // find no entry and end here.
    if (found == clients.end()) return;
    Client& client = found->second;
    // Charged before decoding, so malformed messages cost a token too. After any Drop the client
    // reference is dead, and the caller must return.
    if (!TakeToken(client, now)) return Drop(client, "flooding");

    ClientMessage message;
    try {
        message = Decode<ClientMessage>(bytes);
    } catch (const WireError& error) {
        return Drop(client, fmt::format("malformed: {}", error.what()));
    }
    std::visit(
        [&](auto& held) {
            constexpr Stage needed = std::decay_t<decltype(held)>::stage;
            if (client.stage == Stage::Fresh && needed != Stage::Fresh) return Drop(client, "no greeting");
            if (client.stage != Stage::Fresh && needed == Stage::Fresh) return Drop(client, "greeted twice");
            // Messages that cross a leave or a join in flight are the ordinary lot of honest clients.
            if (needed == Stage::InRoom && client.stage != Stage::InRoom) return;
            Handle(client, held);
        },
        message);
}

bool RoomServer::TakeToken(Client& client, uint32_t now) {
    // Refills for the time passed, but never above the burst. At 100 a second, 50 ms bring 5
    // tokens: with 2 left and a burst of 6 the client holds 6, and 5 once this message is paid
    // for.
    client.tokens = std::min(rate.burst, client.tokens + (now - client.refilledMs) * rate.perSecond / 1000);
    client.refilledMs = now;
    if (client.tokens < 1) return false;
    client.tokens -= 1;
    return true;
}

void RoomServer::Disconnected(PeerId peer) {
    auto found = clients.find(peer);
    // Finding nothing is normal: a client that Drop removed may be reported as disconnected later
    // by the transport as well.
    if (found == clients.end()) return;
    Client& client = found->second;
    if (client.room) Leave(client);
    // Only a client that has greeted was counted in its application's players, so only such a one
    // is taken off again.
    if (client.stage != Stage::Fresh) {
        Application& application = AppOf(client);
        --application.players;
        application.lobbyChanged = true;
    }
    clients.erase(found);
}

void RoomServer::Drop(Client& client, std::string_view reason) {
    LogInfo("Dropped player {}: {}", client.ref.id, reason);
    // Copied first, because Disconnected destroys the client that the reference points to.
    PeerId peer = client.peer;
    transport.Drop(peer, reason);
    Disconnected(peer);
}

void RoomServer::Tick(uint32_t now) {
    nowMs = now;
    // The lobby's screens need no more than a few lists a second, and each list goes to everyone in it.
    if (now - lobbySentMs < lobbyIntervalMs) return;
    lobbySentMs = now;
    for (auto& [key, application] : applications) {
        for (auto& [name, room] : application.rooms) {
            // A place left at 4000 with a playerMs of 1000 goes in the first lobby round at 5000
            // or later. Until then it still counts against newcomers.
            application.lobbyChanged |= std::erase_if(room.kept, [&](const auto& place) {
                                            return now - place.second >= room.options.playerMs;
                                        }) > 0;
        }
        std::erase_if(application.rooms, [&](const auto& named) {
            const Room& room = named.second;
            // The time is unset while anyone is inside, so an occupied room is never erased and no
            // client is left pointing at a dead one. With an emptyMs of 0 the room goes in the
            // next lobby round, not at once.
            bool gone = room.emptySinceMs && now - *room.emptySinceMs >= room.options.emptyMs;
            application.lobbyChanged |= gone;
            return gone;
        });
        if (!application.lobbyChanged) continue;
        application.lobbyChanged = false;

        // The totals include hidden and empty rooms, which the list below passes over, so the two
        // need not agree.
        message::Lobby lobby{.players = static_cast<uint32_t>(application.players),
                             .rooms = static_cast<uint32_t>(application.rooms.size())};
        for (const auto& [name, room] : application.rooms) {
            if (!room.options.visible || room.members.empty()) continue;
            if (lobby.list.size() == Limits::listedRooms) break;
            message::RoomInfo& info = lobby.list.emplace_back();
            info.name = name;
            info.players = static_cast<uint8_t>(room.Taken());
            info.maxPlayers = room.options.maxPlayers;
            info.open = room.options.open;
            for (const std::string& listed : room.options.listedKeys) {
                if (auto value = room.options.properties.find(listed); value != room.options.properties.end())
                    info.listed.insert(*value);
            }
        }
        auto bytes = Encode(ServerMessage(std::move(lobby)));
        for (const auto& [peer, client] : clients) {
            // Clients of all applications share one map, so the key is compared to keep each list
            // among its own players.
            if (client.inLobby && client.application == key) transport.Send(peer, bytes, Channel::Reliable);
        }
    }
}

void RoomServer::Handle(Client& client, message::Hello& hello) {
    if (hello.application.empty()) return Drop(client, "no application");
    client.stage = Stage::Greeted;
    // The two never meet, so they are one key; a line break cannot be in either part's way of being typed.
    client.application = hello.application + '\n' + hello.version;
    client.nickname = hello.nickname;
    Application& application = AppOf(client);
    ++application.players;
    application.lobbyChanged = true;
    Send(client, message::Welcome{.you = client.ref, .serverMs = nowMs});
}

void RoomServer::Handle(Client& client, message::Rename& rename) {
    client.nickname = rename.nickname;
    if (!client.room) return;
    message::Member member{client.ref, client.nickname, client.properties};
    // Clients take an Entered for a member they already know as a rename. It goes to everyone, the
    // renamed player included.
    Broadcast(*client.room, message::Entered{member}, nullptr);
}

void RoomServer::Handle(Client& client, message::JoinLobby&) {
    if (client.room) return;
    client.inLobby = true;
    // This is how a newcomer gets its first list: the next lobby round sends one even if no room
    // has changed.
    AppOf(client).lobbyChanged = true;
}

void RoomServer::Handle(Client& client, message::CreateRoom& create) {
    if (client.room) return;
    Application& application = AppOf(client);
    if (create.name.empty()) return Send(client, message::Failed{message::Failure::BadRoom});
    if (application.rooms.contains(create.name)) return Send(client, message::Failed{message::Failure::RoomExists});
    if (Rooms() >= Limits::rooms) return Send(client, message::Failed{message::Failure::TooManyRooms});
    // Clamped before the options are stored, since Broadcast and Streamed rely on no room holding
    // more than Limits::members.
    create.maxPlayers = ClampMembers(create.maxPlayers);
    Room& room = application.rooms[create.name];
    room.application = client.application;
    room.options = std::move(create);
    room.master = client.ref;
    Enter(client, room);
}

void RoomServer::Handle(Client& client, message::JoinRoom& join) {
    if (client.room) return;
    Application& application = AppOf(client);
    auto found = application.rooms.find(join.name);
    if (found == application.rooms.end()) return Send(client, message::Failed{message::Failure::NoSuchRoom});
    Room& room = found->second;
    if (!room.options.open) return Send(client, message::Failed{message::Failure::RoomClosed});
    // One who comes back under the same name takes the place kept for it, however full the room is.
    auto place = std::ranges::find(room.kept, client.nickname, &std::pair<std::string, uint32_t>::first);
    // The kept place is given up before Enter, so that one player does not hold it and a member's
    // place at once. A closed room has already turned even a returning player away.
    if (place != room.kept.end()) {
        room.kept.erase(place);
    } else if (room.Taken() >= room.options.maxPlayers) {
        return Send(client, message::Failed{message::Failure::RoomFull});
    }
    Enter(client, room);
}

void RoomServer::Handle(Client& client, message::JoinRandom&) {
    if (client.room) return;
    // Takes the first room in the map's order that fits, which may be an empty one that has not
    // closed yet. A place kept under the client's nickname is not looked for here.
    for (auto& [name, room] : AppOf(client).rooms) {
        if (room.options.open && room.options.visible && room.Taken() < room.options.maxPlayers) {
            return Enter(client, room);
        }
    }
    Send(client, message::Failed{message::Failure::NoRoomFree});
}

void RoomServer::Enter(Client& client, Room& room) {
    // A room that was empty for a while still names its old master, who is gone, so the first to
    // enter takes over.
    if (room.members.empty()) room.master = client.ref;
    room.emptySinceMs.reset();
    room.members.push_back(&client);
    // The bits stand for positions in the list of members, so they mean nothing once that list
    // changes.
    room.streamed.reset();
    client.room = &room;
    client.stage = Stage::InRoom;
    client.inLobby = false;
    client.objects = 0;
    AppOf(client).lobbyChanged = true;

    message::Joined joined{.room = room.options.name,
                           .master = room.master,
                           .maxPlayers = room.options.maxPlayers,
                           .visible = room.options.visible,
                           .open = room.options.open,
                           .scene = room.scene,
                           .properties = room.options.properties};
    for (const Client* member : room.members) {
        joined.members.push_back({member->ref, member->nickname, member->properties});
    }
    for (const auto& [view, object] : room.objects) joined.objects.push_back(object);
    Send(client, std::move(joined));
    // The order matters: the joiner needs the room and its objects before the calls made on them.
    // Calls meant for the master are not replayed to those who come later.
    for (const Buffered& buffered : room.buffered) {
        if (buffered.target != Target::Master) Send(client, buffered.call);
    }
    Broadcast(room, message::Entered{{client.ref, client.nickname, client.properties}}, &client);
}

void RoomServer::Leave(Client& client) {
    Room& room = *client.room;
    // Collected first, because RemoveObject erases from the map that this loop walks. The client
    // is still a member while its objects go, so it hears of each removal too.
    std::vector<uint32_t> owned;
    for (const auto& [view, object] : room.objects) {
        if (object.owner == client.ref) owned.push_back(view);
    }
    for (uint32_t view : owned) RemoveObject(room, view);
    std::erase_if(room.buffered, [&](const Buffered& buffered) { return buffered.call.sender == client.ref; });
    std::erase(room.members, &client);
    room.streamed.reset();
    client.room = nullptr;
    client.stage = Stage::Greeted;
    AppOf(client).lobbyChanged = true;

    // A room that nobody is in keeps no places: it closes as it would have.
    if (room.members.empty()) {
        room.kept.clear();
        // Disconnected is given no time, so this is the time of the last Received or Tick.
        room.emptySinceMs = nowMs;
        return;
    }
    if (room.options.playerMs > 0) room.kept.emplace_back(client.nickname, nowMs);
    // Members are listed in order of arrival, so the one who has been here longest takes over.
    // Departed names the master whether or not it has changed.
    if (room.master == client.ref) room.master = room.members.front()->ref;
    Broadcast(room, message::Departed{client.ref, room.master}, nullptr);
}

void RoomServer::Handle(Client& client, message::LeaveRoom&) {
    Leave(client);
    Send(client, message::Left{});
}

void RoomServer::Handle(Client& client, message::SetRoomProperties& set) {
    if (!IsMaster(client)) return;
    Properties& properties = client.room->options.properties;
    // Only new keys count towards the limit: a set of three with two already present adds one.
    // Over the limit the whole set is ignored, not just the surplus.
    size_t added =
        std::ranges::count_if(set.properties, [&](const auto& pair) { return !properties.contains(pair.first); });
    // A joiner must hear them all in one message.
    if (properties.size() + added > Limits::properties) return;
    for (auto& [key, value] : set.properties) properties.insert_or_assign(key, value);
    AppOf(client).lobbyChanged = true;
    Broadcast(*client.room, message::RoomPropertiesChanged{std::move(set.properties)}, nullptr);
}

void RoomServer::Handle(Client& client, message::SetPlayerProperties& set) {
    size_t added = std::ranges::count_if(set.properties,
                                         [&](const auto& pair) { return !client.properties.contains(pair.first); });
    if (client.properties.size() + added > Limits::properties) return Drop(client, "too many player properties");
    // The properties belong to the client, not the room, so they stay with it from room to room
    // and reach later rooms through Enter.
    for (auto& [key, value] : set.properties) client.properties.insert_or_assign(key, value);
    if (client.room) {
        Broadcast(*client.room, message::PlayerPropertiesChanged{client.ref, std::move(set.properties)}, nullptr);
    }
}

void RoomServer::Handle(Client& client, message::SetRoomFlags& set) {
    if (!IsMaster(client)) return;
    // A hidden room is left out of the lobby's list and of random joins, but can still be joined
    // by name while it is open.
    client.room->options.visible = set.visible;
    client.room->options.open = set.open;
    AppOf(client).lobbyChanged = true;
    Broadcast(*client.room, message::RoomFlagsChanged{set.visible, set.open}, nullptr);
}

void RoomServer::Handle(Client& client, message::LoadScene& load) {
    if (!IsMaster(client)) return;
    // Kept for those who join later, who get it in Joined. The master has already recorded the
    // scene itself, so it is left out of the broadcast.
    client.room->scene = load.scene;
    Broadcast(*client.room, message::SceneLoaded{load.scene}, &client);
}

void RoomServer::Handle(Client& client, message::Call& call) {
    Room& room = *client.room;
    if (call.view >= firstCreatedView) {
        auto object = room.objects.find(call.view);
        if (object == room.objects.end() || object->second.owner != client.ref) return;
    }
    message::Called called{client.ref, call.view, std::move(call.method), std::move(call.arguments)};
    if (call.buffered) {
        // Copied into the buffer, as the call itself is moved out below. With the buffer full the
        // call is still relayed now, but later joiners will not hear it.
        if (room.buffered.size() < Limits::bufferedCalls) {
            room.buffered.push_back({call.target, called});
        } else {
            LogWarning("Room {} holds {} buffered calls; no more are kept", room.options.name, room.buffered.size());
        }
    }
    // A call to all runs at once on its sender, and the master runs its own calls to the master.
    switch (call.target) {
        case Target::All:
        case Target::Others: Broadcast(room, std::move(called), &client); break;
        case Target::Master:
            if (room.master != client.ref) {
                for (const Client* member : room.members) {
                    if (member->ref == room.master) Send(*member, std::move(called));
                }
            }
            break;
    }
}

void RoomServer::Handle(Client& client, message::Create& create) {
    Room& room = *client.room;
    if (client.objects >= objectsPerMember || room.objects.size() >= Limits::objects) {
        return Drop(client, "too many objects");
    }
    message::Object object{room.nextView++, client.ref,      std::move(create.templateName),
                           create.position, create.rotation, create.anyMayRemove};
    ++client.objects;
    // Stored before the object is moved into the broadcast. The creator is among the receivers,
    // since this is how it learns the view.
    room.objects.emplace(object.view, object);
    Broadcast(room, message::Created{std::move(object)}, nullptr);
}

void RoomServer::Handle(Client& client, message::Remove& remove) {
    Room& room = *client.room;
    auto found = room.objects.find(remove.view);
    // A meal that two cats eat at once is removed twice; the second is no fault.
    if (found == room.objects.end()) return;
    if (found->second.owner != client.ref && !found->second.anyMayRemove) return;
    RemoveObject(room, remove.view);
}

void RoomServer::RemoveObject(Room& room, uint32_t view) {
    // The view must exist, as the result is used unchecked. The count goes down for the owner, who
    // may not be the one who removed the object.
    auto found = room.objects.find(view);
    for (Client* member : room.members) {
        if (member->ref == found->second.owner) --member->objects;
    }
    room.objects.erase(found);
    // Otherwise a later joiner would be sent calls on an object it never heard of.
    std::erase_if(room.buffered, [&](const Buffered& buffered) { return buffered.call.view == view; });
    Broadcast(room, message::Removed{view}, nullptr);
}

void RoomServer::Handle(Client& client, message::Stream& stream) {
    Room& room = *client.room;
    auto object = room.objects.find(stream.view);
    if (object == room.objects.end() || object->second.owner != client.ref) return;
    Broadcast(room, message::Streamed{client.ref, stream.view, std::move(stream.data)}, &client, Channel::Stream);
    Streamed(client, room);
}

void RoomServer::Streamed(const Client& client, Room& room) {
    // When every cat of a room streams at the same moment, its members' relays are all in once the last has come, and
    // they go then rather than behind the rest of the burst; a room where someone does not stream waits for the pass.
    if (room.members.size() < 2) return;
    auto place = std::ranges::find(room.members, &client) - room.members.begin();
    // In a room of three, streams from the first, the third and the first again set two bits; the
    // second member's stream makes three, and all are let go together. The bits then start afresh.
    room.streamed.set(static_cast<size_t>(place));
    if (room.streamed.count() < room.members.size()) return;
    room.streamed.reset();
    std::array<PeerId, Limits::members> peers;
    for (size_t i = 0; i < room.members.size(); ++i) peers[i] = room.members[i]->peer;
    transport.LetGo(std::span(peers.data(), room.members.size()));
}

void RoomServer::Handle(Client& client, message::Ping& ping) {
    // The client's own time goes back untouched, so it can work out the round trip without the
    // server remembering the ping.
    Send(client, message::Pong{ping.clientMs, nowMs});
}

void RoomServer::Send(const Client& client, const ServerMessage& message, Channel channel) {
    transport.Send(client.peer, Encode(message), channel);
}

void RoomServer::Broadcast(const Room& room, const ServerMessage& message, const Client* except, Channel channel) {
    auto bytes = Encode(message);
    // Filled up to count, and only that part is passed on. A null except leaves nobody out. The
    // message is encoded once, however many receive it.
    std::array<PeerId, Limits::members> peers;
    size_t count = 0;
    for (const Client* member : room.members) {
        if (member != except) peers[count++] = member->peer;
    }
    transport.SendMany(std::span(peers.data(), count), bytes, channel);
}

}
