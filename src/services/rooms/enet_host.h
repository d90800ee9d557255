#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/rooms/transport.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;

namespace services::inline rooms {

class DatagramBatch;

/// The one place that speaks ENet: a host that listens for many peers or connects to one.
class EnetHost : public Transport {
public:
    struct Event {
        enum class Kind { Connected, Received, Disconnected } kind = Kind::Received;
        PeerId peer = 0;
        std::vector<uint8_t> bytes;
    };

    /// Null when the address does not resolve or the port is taken.
    static std::unique_ptr<EnetHost> Listen(const std::string& address, uint16_t port, size_t peers);
    static std::unique_ptr<EnetHost> Connect(const std::string& address, uint16_t port);
    ~EnetHost() override;

    /// Takes the next event, waiting up to `waitMs` for one only if none has arrived.
    bool Poll(Event& event, uint32_t waitMs);
    /// Hands what is queued to the socket now, rather than at the next poll; sends what was held back.
    void Flush();
    /// Until the next `Flush`, holds back what is sent, so that each peer then gets all of it in one datagram rather
    /// than one for each time that ENet is serviced.
    void HoldBack() { holding = true; }

    void Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) override;
    void SendMany(std::span<const PeerId> peers, std::span<const uint8_t> bytes, Channel channel) override;
    /// Hands what is held back for these peers to ENet, which sends it the next time that it is serviced.
    void LetGo(std::span<const PeerId> peers) override;
    void Drop(PeerId peer, std::string_view reason) override;
    /// Cuts every peer off at once, as a stopping server or a leaving client does.
    void DisconnectAll();
    uint32_t RoundTripMs(PeerId peer) const;
    uint16_t Port() const;

private:
    explicit EnetHost(_ENetHost* host);

    /// A packet held back for a peer, with a reference of our own that keeps it until ENet has it.
    struct Held {
        Channel channel;
        _ENetPacket* packet;
    };
    /// A connection in its slot of ENet's host; a slot that nobody holds has no id.
    struct Peer {
        PeerId id = 0;
        _ENetPeer* enet = nullptr;
        /// What is held back for it, in the order that it was sent.
        std::vector<Held> owed;
    };

    /// Tells ENet of as many of a server's slots for peers as it needs to walk: those up to the highest taken, and
    /// enough free ones beyond it for whoever comes next.
    void FitSlots();
    /// Whether a datagram waits on the socket, or comes within `waitMs`.
    bool Readable(uint32_t waitMs) const;
    /// The connection with this id, if it is still there.
    Peer* Find(PeerId id);
    const Peer* Find(PeerId id) const;
    /// Gives a connection that has just come, in its slot, an id of its own, and tells it.
    PeerId Seat(_ENetPeer* enet);
    /// Hands what is held back for the peer to ENet.
    void LetGo(Peer& peer);
    /// Gives back what was held for a peer that has gone, and frees its slot.
    void Forget(Peer& peer);

    _ENetHost* host;
    /// A server's socket, which takes in and sends many datagrams at a time; a client, with one peer, has none.
    std::unique_ptr<DatagramBatch> batch;
    bool holding = false;
    /// Whether anything has been handed to ENet since it last sent what it was given. Each send walks its slots for
    /// every peer, so a flush with nothing to send is left out.
    bool handed = false;
    /// The slots for peers that a server's host was made with; ENet is told of fewer.
    size_t slots = 0;
    /// When ENet was last serviced, on its clock.
    uint32_t servicedMs = 0;
    /// Counts the connections made, so that one who takes a slot after another has an id of its own.
    uint32_t seated = 0;
    /// By their slots in ENet's host, so that a relay finds its peer without a search: a burst relays seven messages
    /// to each player.
    std::vector<Peer> peers;
    /// The peers that anything is held back for, the longest waiting first. One that has gone is passed over.
    std::vector<PeerId> waiting;
};

}
