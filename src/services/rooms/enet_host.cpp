#include "services/rooms/enet_host.h"

#include <enet/enet.h>
#include <poll.h>

#include <mutex>

#include "services/rooms/datagram_batch.h"
#include "services/rooms/messages.h"
#include "services/rooms/small_blocks.h"

namespace services::inline rooms {

namespace {

constexpr size_t channels = 2;
/// ENet resends what was not acknowledged, and notices a peer that has gone silent, only when it is serviced. Peers
/// speak ten times a second, so a server is serviced far more often than this; it bounds the quiet times.
constexpr uint32_t timersMs = 10;
/// ENet walks every slot for a peer that its host was made with, twice at each service and once at each flush, however
/// few are taken: 4,095 of them, about 60 us a walk. It gives a new peer the lowest free slot, so a server's host is
/// told that it has only as many as reach this far past the highest taken, which is more than all the connections
/// that one service can take in (it reads 256 datagrams at most); the slots beyond are never walked.
constexpr size_t spareSlots = 300;
/// A smaller buffer lost a third of a burst from a few thousand clients.
constexpr int socketBuffer = 4 << 20;
/// An id holds its peer's slot in its low bits, below ENet's most peers to a host, and above them how many had been
/// seated before it; 0 is no peer.
constexpr PeerId slotIds = ENET_PROTOCOL_MAXIMUM_PEER_ID + 1;

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        ENetCallbacks callbacks{.malloc = small_blocks::Allocate, .free = small_blocks::Free, .no_memory = nullptr};
        enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
        std::atexit(enet_deinitialize);
    });
}

std::optional<ENetAddress> Resolve(const std::string& name, uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (name != "0.0.0.0" && !name.empty() && enet_address_set_host(&address, name.c_str()) != 0) return {};
    return address;
}

/// ENet pings a peer twice a second unless an acknowledgement came in the meantime, and streams have none. The room
/// client's own ping every 2 s is acknowledged both ways, which keeps each side's round trip measured and shows that
/// the other is there, so ENet's pings, each a datagram and its acknowledgement another, are left for a peer that has
/// fallen silent. At 2,000 players they were 4,000 of a server's datagrams a second each way, beside 20,000 streams.
constexpr uint32_t pingMs = 3000;

/// ENet thins out unreliable packets when a peer's round trip grows; a stream's newest state is never thinned.
void Tune(ENetPeer* peer) {
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    enet_peer_ping_interval(peer, pingMs);
}

void WidenBuffers(ENetHost* host) {
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBuffer);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, socketBuffer);
}

}

std::unique_ptr<EnetHost> EnetHost::Listen(const std::string& address, uint16_t port, size_t peers) {
    InitialiseOnce();
    auto resolved = Resolve(address, port);
    if (!resolved) return nullptr;
    ENetHost* host =
        enet_host_create(&*resolved, std::min<size_t>(peers, ENET_PROTOCOL_MAXIMUM_PEER_ID), channels, 0, 0);
    if (!host) return nullptr;
    WidenBuffers(host);
    auto wrapped = std::unique_ptr<EnetHost>(new EnetHost(host));
    wrapped->batch = std::make_unique<DatagramBatch>(host->socket);
    wrapped->slots = host->peerCount;
    wrapped->peers.resize(host->peerCount);
    wrapped->FitSlots();
    return wrapped;
}

std::unique_ptr<EnetHost> EnetHost::Connect(const std::string& address, uint16_t port) {
    InitialiseOnce();
    auto resolved = Resolve(address, port);
    if (!resolved || resolved->host == ENET_HOST_ANY) return nullptr;
    ENetHost* host = enet_host_create(nullptr, 1, channels, 0, 0);
    if (!host) return nullptr;
    WidenBuffers(host);
    auto wrapped = std::unique_ptr<EnetHost>(new EnetHost(host));
    wrapped->peers.resize(host->peerCount);
    ENetPeer* peer = enet_host_connect(host, &*resolved, channels, 0);
    if (!peer) return nullptr;
    wrapped->handed = true;
    wrapped->Seat(peer);
    return wrapped;
}

EnetHost::EnetHost(ENetHost* host) : host(host) {}

EnetHost::~EnetHost() {
    for (Peer& peer : peers) Forget(peer);
    batch.reset();
    if (slots > 0) host->peerCount = slots;
    enet_host_destroy(host);
}

bool EnetHost::Poll(Event& event, uint32_t waitMs) {
    ENetEvent raw;
    DatagramBatch::Use batched(batch.get());
    // What has already come is handed out before the socket is asked again, so that a burst is drained whole.
    int got = enet_host_check_events(host, &raw);
    if (got == 0) {
        if (batch) {
            // Each service walks ENet's slots for every peer twice, so a server services only for what has come or
            // for ENet's timers, and waits on the socket itself.
            if (!batch->HasReceived() && !Readable(waitMs) && enet_time_get() - servicedMs < timersMs) return false;
            servicedMs = enet_time_get();
            waitMs = 0;
            FitSlots();
        }
        // The service sends all that it was given before it returns.
        handed = false;
        got = enet_host_service(host, &raw, waitMs);
    }
    if (got <= 0) return false;

    switch (raw.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            // A client's own connection was seated as it was made.
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            if (id == 0) id = Seat(raw.peer);
            Tune(raw.peer);
            handed = true;
            event = {Event::Kind::Connected, id, {}};
            return true;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            // Into the bytes of the event before, so that a burst is not an allocation for each message.
            event.kind = Event::Kind::Received;
            event.peer = id;
            event.bytes.assign(raw.packet->data, raw.packet->data + raw.packet->dataLength);
            enet_packet_destroy(raw.packet);
            return true;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            raw.peer->data = nullptr;
            if (Peer* found = Find(id)) Forget(*found);
            event = {Event::Kind::Disconnected, id, {}};
            return true;
        }
        case ENET_EVENT_TYPE_NONE: return false;
    }
    return false;
}

EnetHost::Peer* EnetHost::Find(PeerId id) {
    return const_cast<Peer*>(std::as_const(*this).Find(id));
}

const EnetHost::Peer* EnetHost::Find(PeerId id) const {
    if (id == 0) return nullptr;
    size_t slot = (id - 1) % slotIds;
    return slot < peers.size() && peers[slot].id == id ? &peers[slot] : nullptr;
}

PeerId EnetHost::Seat(ENetPeer* enet) {
    auto slot = static_cast<PeerId>(enet - host->peers);
    // After a million connections the ids come round, but no two that hold slots at once are ever the same.
    PeerId id = seated++ * slotIds + slot + 1;
    peers[slot] = {.id = id, .enet = enet, .owed = {}};
    enet->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    return id;
}

void EnetHost::FitSlots() {
    // Down from the top, past the free slots, to the highest that is taken, or on its peer's way in or out.
    size_t top = host->peerCount;
    while (top > 0 && host->peers[top - 1].state == ENET_PEER_STATE_DISCONNECTED) --top;
    host->peerCount = std::min(slots, top + spareSlots);
}

bool EnetHost::Readable(uint32_t waitMs) const {
    pollfd watched{.fd = host->socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, static_cast<int>(waitMs)) > 0;
}

void EnetHost::Flush() {
    DatagramBatch::Use batched(batch.get());
    holding = false;
    for (PeerId id : waiting) {
        if (Peer* found = Find(id)) LetGo(*found);
    }
    waiting.clear();
    if (!std::exchange(handed, false)) return;
    enet_host_flush(host);
}

void EnetHost::LetGo(Peer& peer) {
    handed |= !peer.owed.empty();
    for (const Held& one : peer.owed) {
        enet_peer_send(peer.enet, static_cast<uint8_t>(one.channel), one.packet);
        if (--one.packet->referenceCount == 0) enet_packet_destroy(one.packet);
    }
    peer.owed.clear();
}

void EnetHost::LetGo(std::span<const PeerId> ids) {
    // Each stays in `waiting`, where it has nothing more to let go unless more is held for it meanwhile.
    for (PeerId id : ids) {
        if (Peer* found = Find(id)) LetGo(*found);
    }
}

void EnetHost::Forget(Peer& peer) {
    for (const Held& one : peer.owed) {
        if (--one.packet->referenceCount == 0) enet_packet_destroy(one.packet);
    }
    peer = {};
}

void EnetHost::Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) {
    SendMany(std::span(&peer, 1), bytes, channel);
}

void EnetHost::SendMany(std::span<const PeerId> to, std::span<const uint8_t> bytes, Channel channel) {
    bool reliable = channel == Channel::Reliable;
    // One packet, counted by each peer that queues or holds it, rather than a copy for each.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    for (PeerId id : to) {
        Peer* found = Find(id);
        if (!found) continue;
        Peer& peer = *found;
        if (!holding) {
            enet_peer_send(peer.enet, static_cast<uint8_t>(channel), packet);
            handed = true;
            continue;
        }
        if (peer.owed.empty()) waiting.push_back(id);
        ++packet->referenceCount;
        peer.owed.push_back({channel, packet});
    }
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetHost::Drop(PeerId id, std::string_view reason) {
    Peer* found = Find(id);
    if (!found) return;
    // What was held back goes first, and the reason last; then the peer's events are no longer heard.
    LetGo(*found);
    bool held = std::exchange(holding, false);
    Send(id, Encode(ServerMessage(message::Dropped{std::string(reason.substr(0, Limits::textBytes))})),
         Channel::Reliable);
    holding = held;
    enet_peer_disconnect_later(found->enet, 0);
    handed = true;
    found->enet->data = nullptr;
    *found = {};
}

void EnetHost::DisconnectAll() {
    DatagramBatch::Use batched(batch.get());
    for (const Peer& peer : peers) {
        if (peer.id != 0) enet_peer_disconnect(peer.enet, 0);
    }
    enet_host_flush(host);
}

uint32_t EnetHost::RoundTripMs(PeerId peer) const {
    const Peer* found = Find(peer);
    return found ? found->enet->roundTripTime : 0;
}

uint16_t EnetHost::Port() const {
    return host->address.port;
}

}
