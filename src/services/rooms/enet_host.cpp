#include "services/rooms/enet_host.h"

#include <enet/enet.h>

#include <mutex>

#include "services/rooms/messages.h"

namespace services::inline rooms {

namespace {

constexpr size_t channels = 2;
/// A smaller buffer lost a third of a burst from a few thousand clients.
constexpr int socketBuffer = 4 << 20;

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        enet_initialize();
        std::atexit(enet_deinitialize);
    });
}

std::optional<ENetAddress> Resolve(const std::string& name, uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (name != "0.0.0.0" && !name.empty() && enet_address_set_host(&address, name.c_str()) != 0) return {};
    return address;
}

/// ENet thins out unreliable packets when a peer's round trip grows; a stream's newest state is never thinned.
void KeepEveryStream(ENetPeer* peer) {
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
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
    return std::unique_ptr<EnetHost>(new EnetHost(host));
}

std::unique_ptr<EnetHost> EnetHost::Connect(const std::string& address, uint16_t port) {
    InitialiseOnce();
    auto resolved = Resolve(address, port);
    if (!resolved || resolved->host == ENET_HOST_ANY) return nullptr;
    ENetHost* host = enet_host_create(nullptr, 1, channels, 0, 0);
    if (!host) return nullptr;
    WidenBuffers(host);
    auto wrapped = std::unique_ptr<EnetHost>(new EnetHost(host));
    ENetPeer* peer = enet_host_connect(host, &*resolved, channels, 0);
    if (!peer) return nullptr;
    PeerId id = wrapped->nextPeer++;
    peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    wrapped->peers[id] = peer;
    return wrapped;
}

EnetHost::~EnetHost() {
    enet_host_destroy(host);
}

bool EnetHost::Poll(Event& event, uint32_t waitMs) {
    ENetEvent raw;
    // What has already come is handed out before the socket is asked again, so that a burst is drained whole.
    int got = enet_host_check_events(host, &raw);
    if (got == 0) got = enet_host_service(host, &raw, waitMs);
    if (got <= 0) return false;

    switch (raw.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            if (id == 0) {
                id = nextPeer++;
                raw.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
            }
            peers[id] = raw.peer;
            KeepEveryStream(raw.peer);
            event = {Event::Kind::Connected, id, {}};
            return true;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            event = {Event::Kind::Received, id, {raw.packet->data, raw.packet->data + raw.packet->dataLength}};
            enet_packet_destroy(raw.packet);
            return true;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(raw.peer->data));
            raw.peer->data = nullptr;
            peers.erase(id);
            event = {Event::Kind::Disconnected, id, {}};
            return true;
        }
        case ENET_EVENT_TYPE_NONE: return false;
    }
    return false;
}

void EnetHost::Flush() {
    holding = false;
    for (const Held& one : held) {
        // Our own references are given back; those that the peers took when it was queued keep it.
        --one.packet->referenceCount;
        if (one.peer != 0) Queue(one.peer, one.packet, one.channel);
        if (one.packet->referenceCount == 0) enet_packet_destroy(one.packet);
    }
    held.clear();
    enet_host_flush(host);
}

void EnetHost::Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) {
    SendMany(std::span(&peer, 1), bytes, channel);
}

void EnetHost::SendMany(std::span<const PeerId> to, std::span<const uint8_t> bytes, Channel channel) {
    bool reliable = channel == Channel::Reliable;
    // One packet, counted by each peer that queues it, rather than a copy for each. A reference of our own keeps it
    // until all are queued.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    ++packet->referenceCount;
    for (PeerId peer : to) Queue(peer, packet, channel);
    if (!holding) {
        if (--packet->referenceCount == 0) enet_packet_destroy(packet);
    } else {
        held.push_back({0, channel, packet});
    }
}

void EnetHost::Queue(PeerId peer, ENetPacket* packet, Channel channel) {
    if (holding) {
        ++packet->referenceCount;
        held.push_back({peer, channel, packet});
        return;
    }
    if (auto found = peers.find(peer); found != peers.end()) {
        enet_peer_send(found->second, static_cast<uint8_t>(channel), packet);
    }
}

void EnetHost::Drop(PeerId peer, std::string_view reason) {
    auto found = peers.find(peer);
    if (found == peers.end()) return;
    // Now, as the peer is forgotten before anything held back goes out.
    bool held = std::exchange(holding, false);
    Send(peer, Encode(ServerMessage(message::Dropped{std::string(reason.substr(0, Limits::textBytes))})),
         Channel::Reliable);
    holding = held;
    // Later, so that the reason goes out first; the peer's events are no longer heard.
    enet_peer_disconnect_later(found->second, 0);
    found->second->data = nullptr;
    peers.erase(found);
}

void EnetHost::DisconnectAll() {
    for (auto& [id, peer] : peers) enet_peer_disconnect(peer, 0);
    enet_host_flush(host);
}

uint32_t EnetHost::RoundTripMs(PeerId peer) const {
    auto found = peers.find(peer);
    return found == peers.end() ? 0 : found->second->roundTripTime;
}

uint16_t EnetHost::Port() const {
    return host->address.port;
}

}
