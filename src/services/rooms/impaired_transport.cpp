/*
 * Sends that survive the simulated loss queue here with a due time, and reach the real network
 * only when `Deliver` runs after the clock has advanced.
 */
#include "services/rooms/impaired_transport.h"

namespace services::inline rooms {

void ImpairedTransport::Send(PeerId peer, std::span<const uint8_t> bytes, Channel channel) {
    if (channel == Channel::Stream && std::uniform_real_distribution<float>(0, 1)(random) < impairment.streamLoss)
        return;
    waiting.push_back({nowMs + impairment.delayMs, peer, {bytes.begin(), bytes.end()}, channel});
}

void ImpairedTransport::Deliver() {
    // The signed difference survives the clock's wrap: due at 5 with now at 0xFFFFFFFE gives -7,
    // so it still waits.
    while (!waiting.empty() && static_cast<int32_t>(nowMs - waiting.front().dueMs) >= 0) {
        const Sent& due = waiting.front();
        network.Send(due.peer, due.bytes, due.channel);
        waiting.pop_front();
    }
}

}
