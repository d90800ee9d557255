#pragma once

#include <deque>
#include <random>
#include <vector>

#include "services/rooms/transport.h"

namespace services::inline rooms {

/// How poor a connection a server plays on, for tests of how a match holds up.
struct Impairment {
    /// How long everything that the server sends is on its way.
    uint32_t delayMs = 0;
    /// The share of streams that never arrive; what must arrive, arrives.
    float streamLoss = 0;

    bool Any() const { return delayMs > 0 || streamLoss > 0; }
};

/// Stands between the server and its network as a slow and lossy one would, keeping what it sends until it is due.
class ImpairedTransport : public Transport {
public:
    ImpairedTransport(Transport& network, Impairment impairment) : network(network), impairment(impairment) {}

    void Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) override;
    void Drop(PeerId peer, std::string_view reason) override { network.Drop(peer, reason); }

    /// The time of what is sent from now on.
    void SetNow(uint32_t nowMs) { this->nowMs = nowMs; }
    /// Hands on what is due by now, in the order in which it was sent.
    void Deliver();

private:
    struct Sent {
        uint32_t dueMs;
        PeerId peer;
        std::vector<uint8_t> bytes;
        Channel channel;
    };

    Transport& network;
    Impairment impairment;
    std::deque<Sent> waiting;
    uint32_t nowMs = 0;
    std::minstd_rand random{5056};
};

}
