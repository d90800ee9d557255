#pragma once

#include <array>
#include <utility>

#include "services/rooms/wire.h"

namespace services::inline rooms {

/// Where a remote call goes. Everyone, the sender included; everyone but the sender; the master client alone.
enum class Target : uint8_t { All, Others, Master };

/// How far a client must have come before the server hears a message of a kind from it.
enum class Stage : uint8_t { Fresh, Greeted, InRoom };

/// Networked objects that scenes place themselves have views below this; the server numbers created ones from it.
inline constexpr uint32_t firstCreatedView = 1000;

/// Each message is declared here once: its fields in wire order with their limits, and, for what clients send, the
/// stage at which it is allowed. `Fields` serves both the encoder and the decoder, so the two cannot disagree.
namespace message {

// From a client to the server.

/// The first word: clients meet only with the same application and version.
struct Hello {
    static constexpr Stage stage = Stage::Fresh;
    std::string application, version, nickname;
    template <class Io>
    void Fields(Io& io) {
        io.Text(application, Limits::nameBytes), io.Text(version, Limits::nameBytes);
        io.Text(nickname, Limits::nameBytes);
    }
};

struct Rename {
    static constexpr Stage stage = Stage::Greeted;
    std::string nickname;
    template <class Io>
    void Fields(Io& io) {
        io.Text(nickname, Limits::nameBytes);
    }
};

/// Asks for the list of rooms and the counts, now and whenever they change, until a room is joined.
struct JoinLobby {
    static constexpr Stage stage = Stage::Greeted;
    template <class Io>
    void Fields(Io&) {}
};

struct CreateRoom {
    static constexpr Stage stage = Stage::Greeted;
    std::string name;
    uint8_t maxPlayers = 8;
    bool visible = true, open = true;
    /// How long an empty room stays, in milliseconds.
    uint32_t emptyMs = 0;
    /// How long the place of a member who goes is kept for it to come back to, in milliseconds; none if 0.
    uint32_t playerMs = 0;
    /// The keys of `properties` that the lobby's list shows.
    std::vector<std::string> listedKeys;
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Text(name, Limits::nameBytes), io.U8(maxPlayers), io.Bool(visible), io.Bool(open), io.U32(emptyMs);
        io.U32(playerMs);
        io.Names(listedKeys, Limits::properties), io.Table(properties);
    }
};

struct JoinRoom {
    static constexpr Stage stage = Stage::Greeted;
    std::string name;
    template <class Io>
    void Fields(Io& io) {
        io.Text(name, Limits::nameBytes);
    }
};

struct JoinRandom {
    static constexpr Stage stage = Stage::Greeted;
    template <class Io>
    void Fields(Io&) {}
};

struct LeaveRoom {
    static constexpr Stage stage = Stage::InRoom;
    template <class Io>
    void Fields(Io&) {}
};

/// Only the master's count; the keys named are set and no others are touched.
struct SetRoomProperties {
    static constexpr Stage stage = Stage::InRoom;
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Table(properties);
    }
};

/// Always the sender's own; kept from the lobby into the rooms that it joins.
struct SetPlayerProperties {
    static constexpr Stage stage = Stage::Greeted;
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Table(properties);
    }
};

/// The master's alone: whether the lobby lists the room, and whether it takes new members.
struct SetRoomFlags {
    static constexpr Stage stage = Stage::InRoom;
    bool visible = true, open = true;
    template <class Io>
    void Fields(Io& io) {
        io.Bool(visible), io.Bool(open);
    }
};

/// The master's alone: the scene that every member should have loaded.
struct LoadScene {
    static constexpr Stage stage = Stage::InRoom;
    std::string scene;
    template <class Io>
    void Fields(Io& io) {
        io.Text(scene, Limits::nameBytes);
    }
};

struct Call {
    static constexpr Stage stage = Stage::InRoom;
    uint32_t view = 0;
    std::string method;
    Target target = Target::All;
    /// Kept by the server and replayed to those who join later.
    bool buffered = false;
    std::vector<Value> arguments;
    template <class Io>
    void Fields(Io& io) {
        io.U32(view), io.Text(method, Limits::nameBytes), io.Choice(target, Target::Master), io.Bool(buffered);
        io.Values(arguments, Limits::arguments);
    }
};

struct Create {
    static constexpr Stage stage = Stage::InRoom;
    std::string templateName;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0, 0, 0, 1};
    /// Whether any member may remove it, not only its owner.
    bool anyMayRemove = false;
    template <class Io>
    void Fields(Io& io) {
        io.Text(templateName, Limits::nameBytes), io.Floats(position), io.Floats(rotation), io.Bool(anyMayRemove);
    }
};

struct Remove {
    static constexpr Stage stage = Stage::InRoom;
    uint32_t view = 0;
    template <class Io>
    void Fields(Io& io) {
        io.U32(view);
    }
};

/// The newest state of an object, in a layout of the game's; only its owner's count.
struct Stream {
    static constexpr Stage stage = Stage::InRoom;
    uint32_t view = 0;
    std::vector<uint8_t> data;
    template <class Io>
    void Fields(Io& io) {
        io.U32(view), io.Blob(data, Limits::streamBytes);
    }
};

struct Ping {
    static constexpr Stage stage = Stage::Greeted;
    uint32_t clientMs = 0;
    template <class Io>
    void Fields(Io& io) {
        io.U32(clientMs);
    }
};

// From the server to a client.

struct Welcome {
    PlayerRef you;
    uint32_t serverMs = 0;
    template <class Io>
    void Fields(Io& io) {
        io.Player(you), io.U32(serverMs);
    }
};

/// Why a request came to nothing.
enum class Failure : uint8_t { RoomExists, NoSuchRoom, RoomFull, RoomClosed, NoRoomFree, TooManyRooms, BadRoom };

struct Failed {
    Failure failure = Failure::NoSuchRoom;
    template <class Io>
    void Fields(Io& io) {
        io.Choice(failure, Failure::BadRoom);
    }
};

struct RoomInfo {
    std::string name;
    uint8_t players = 0, maxPlayers = 0;
    bool open = true;
    Properties listed;
    template <class Io>
    void Fields(Io& io) {
        io.Text(name, Limits::nameBytes), io.U8(players), io.U8(maxPlayers), io.Bool(open), io.Table(listed);
    }
};

struct Lobby {
    /// Of this application and version, across the whole server.
    uint32_t players = 0, rooms = 0;
    std::vector<RoomInfo> list;
    template <class Io>
    void Fields(Io& io) {
        io.U32(players), io.U32(rooms), io.List(list, Limits::listedRooms);
    }
};

struct Member {
    PlayerRef player;
    std::string nickname;
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Player(player), io.Text(nickname, Limits::nameBytes), io.Table(properties);
    }
};

struct Object {
    uint32_t view = 0;
    PlayerRef owner;
    std::string templateName;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0, 0, 0, 1};
    bool anyMayRemove = false;
    template <class Io>
    void Fields(Io& io) {
        io.U32(view), io.Player(owner), io.Text(templateName, Limits::nameBytes), io.Floats(position);
        io.Floats(rotation), io.Bool(anyMayRemove);
    }
};

/// Everything about a room that a new member needs; its buffered calls follow as `Called`.
struct Joined {
    std::string room;
    PlayerRef master;
    uint8_t maxPlayers = 0;
    bool visible = true, open = true;
    std::string scene;
    Properties properties;
    std::vector<Member> members;
    std::vector<Object> objects;
    template <class Io>
    void Fields(Io& io) {
        io.Text(room, Limits::nameBytes), io.Player(master), io.U8(maxPlayers), io.Bool(visible), io.Bool(open);
        io.Text(scene, Limits::nameBytes), io.Table(properties), io.List(members, Limits::members);
        io.List(objects, Limits::objects);
    }
};

struct Left {
    template <class Io>
    void Fields(Io&) {}
};

struct Entered {
    Member member;
    template <class Io>
    void Fields(Io& io) {
        member.Fields(io);
    }
};

/// Another member has gone; `master` is the master from now on.
struct Departed {
    PlayerRef player, master;
    template <class Io>
    void Fields(Io& io) {
        io.Player(player), io.Player(master);
    }
};

struct RoomPropertiesChanged {
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Table(properties);
    }
};

struct PlayerPropertiesChanged {
    PlayerRef player;
    Properties properties;
    template <class Io>
    void Fields(Io& io) {
        io.Player(player), io.Table(properties);
    }
};

struct RoomFlagsChanged {
    bool visible = true, open = true;
    template <class Io>
    void Fields(Io& io) {
        io.Bool(visible), io.Bool(open);
    }
};

struct SceneLoaded {
    std::string scene;
    template <class Io>
    void Fields(Io& io) {
        io.Text(scene, Limits::nameBytes);
    }
};

struct Called {
    PlayerRef sender;
    uint32_t view = 0;
    std::string method;
    std::vector<Value> arguments;
    template <class Io>
    void Fields(Io& io) {
        io.Player(sender), io.U32(view), io.Text(method, Limits::nameBytes), io.Values(arguments, Limits::arguments);
    }
};

struct Created {
    Object object;
    template <class Io>
    void Fields(Io& io) {
        object.Fields(io);
    }
};

struct Removed {
    uint32_t view = 0;
    template <class Io>
    void Fields(Io& io) {
        io.U32(view);
    }
};

struct Streamed {
    PlayerRef sender;
    uint32_t view = 0;
    std::vector<uint8_t> data;
    template <class Io>
    void Fields(Io& io) {
        io.Player(sender), io.U32(view), io.Blob(data, Limits::streamBytes);
    }
};

struct Pong {
    uint32_t clientMs = 0, serverMs = 0;
    template <class Io>
    void Fields(Io& io) {
        io.U32(clientMs), io.U32(serverMs);
    }
};

/// The server's last word to a client that it cuts off.
struct Dropped {
    std::string reason;
    template <class Io>
    void Fields(Io& io) {
        io.Text(reason, Limits::textBytes);
    }
};

}

/// A message's kind on the wire is its place in one of these.
using ClientMessage =
    std::variant<message::Hello, message::Rename, message::JoinLobby, message::CreateRoom, message::JoinRoom,
                 message::JoinRandom, message::LeaveRoom, message::SetRoomProperties, message::SetPlayerProperties,
                 message::SetRoomFlags, message::LoadScene, message::Call, message::Create, message::Remove,
                 message::Stream, message::Ping>;
using ServerMessage =
    std::variant<message::Welcome, message::Failed, message::Lobby, message::Joined, message::Left, message::Entered,
                 message::Departed, message::RoomPropertiesChanged, message::PlayerPropertiesChanged,
                 message::RoomFlagsChanged, message::SceneLoaded, message::Called, message::Created, message::Removed,
                 message::Streamed, message::Pong, message::Dropped>;

/// Walks a message's fields to write them.
struct Encoder {
    Writer& out;
    void U8(uint8_t value) { out.U8(value); }
    void U32(uint32_t value) { out.U32(value); }
    void Bool(bool value) { out.Bool(value); }
    void Player(PlayerRef value) { out.I32(value.id); }
    void Text(const std::string& value, size_t limit) { out.Text(value, limit); }
    void Blob(const std::vector<uint8_t>& value, size_t limit) { out.Blob(value, limit); }
    void Table(const Properties& value) { out.Table(value); }
    template <class Enum>
    void Choice(Enum value, Enum) {
        out.U8(static_cast<uint8_t>(value));
    }
    template <size_t count>
    void Floats(const std::array<float, count>& values) {
        for (float value : values) out.F32(value);
    }
    void Values(const std::vector<Value>& values, size_t limit) {
        Counted(values.size(), limit);
        for (const Value& value : values) out.Any(value);
    }
    void Names(const std::vector<std::string>& names, size_t limit) {
        Counted(names.size(), limit);
        for (const std::string& name : names) out.Text(name, Limits::nameBytes);
    }
    template <class Item>
    void List(const std::vector<Item>& items, size_t limit) {
        Counted(items.size(), limit);
        for (const Item& item : items) const_cast<Item&>(item).Fields(*this);
    }
    void Counted(size_t count, size_t limit) {
        if (count > limit) throw WireError(fmt::format("a count of {} passes {}", count, limit));
        out.U16(static_cast<uint16_t>(count));
    }
};

/// Walks a message's fields to read them, refusing whatever breaks a limit.
struct Decoder {
    Reader& in;
    void U8(uint8_t& value) { value = in.U8(); }
    void U32(uint32_t& value) { value = in.U32(); }
    void Bool(bool& value) { value = in.Bool(); }
    void Player(PlayerRef& value) { value.id = in.I32(); }
    void Text(std::string& value, size_t limit) { value = in.Text(limit); }
    void Blob(std::vector<uint8_t>& value, size_t limit) { value = in.Blob(limit); }
    void Table(Properties& value) { value = in.Table(); }
    template <class Enum>
    void Choice(Enum& value, Enum last) {
        uint8_t raw = in.U8();
        if (raw > static_cast<uint8_t>(last)) throw WireError("a choice out of range");
        value = static_cast<Enum>(raw);
    }
    template <size_t count>
    void Floats(std::array<float, count>& values) {
        for (float& value : values) value = in.F32();
    }
    void Values(std::vector<Value>& values, size_t limit) {
        values.resize(in.Count(limit));
        for (Value& value : values) value = in.Any();
    }
    void Names(std::vector<std::string>& names, size_t limit) {
        names.resize(in.Count(limit));
        for (std::string& name : names) name = in.Text(Limits::nameBytes);
    }
    template <class Item>
    void List(std::vector<Item>& items, size_t limit) {
        items.resize(in.Count(limit));
        for (Item& item : items) item.Fields(*this);
    }
};

/// The bytes of a message: its kind, then its fields.
template <class Variant>
std::vector<uint8_t> Encode(const Variant& message) {
    Writer writer;
    writer.U8(static_cast<uint8_t>(message.index()));
    Encoder encoder{writer};
    std::visit([&](const auto& held) { const_cast<std::decay_t<decltype(held)>&>(held).Fields(encoder); }, message);
    return std::move(writer.bytes);
}

/// Reads a whole message of `Variant`; throws `WireError` on an unknown kind, a broken limit or bytes left over.
template <class Variant>
Variant Decode(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    size_t kind = reader.U8();
    Variant message = [&]<size_t... kinds>(std::index_sequence<kinds...>) {
        static constexpr std::array<Variant (*)(), sizeof...(kinds)> makers = {
            [] { return Variant(std::in_place_index<kinds>); }...};
        if (kind >= makers.size()) throw WireError(fmt::format("a message of unknown kind {}", kind));
        return makers[kind]();
    }
    (std::make_index_sequence<std::variant_size_v<Variant>>());
    Decoder decoder{reader};
    std::visit([&](auto& held) { held.Fields(decoder); }, message);
    if (!reader.AtEnd()) throw WireError("bytes after the end of the message");
    return message;
}

}
