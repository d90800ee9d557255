#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "services/prelude.h"

namespace services::inline rooms {

/// A connection as the server's network layer numbers it.
using PeerId = uint32_t;

/// Reliable messages arrive all and in order; streams may be lost, and an old one never overtakes a newer.
enum class Channel : uint8_t { Reliable, Stream };

/// The server's logic speaks to its clients through this, so that tests can stand in for the network.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) = 0;
    /// The same bytes to several peers, which a network layer may share between them.
    virtual void SendMany(std::span<const PeerId> peers, std::span<const uint8_t> bytes, Channel channel) {
        for (PeerId peer : peers) Send(peer, bytes, channel);
    }
    /// What a network layer holds back for these peers may go now, rather than when the server's pass ends: nothing
    /// more for them is due soon.
    virtual void LetGo(std::span<const PeerId> peers) { (void)peers; }
    /// Cuts a client off, telling it why.
    virtual void Drop(PeerId peer, std::string_view reason) = 0;
};

}
