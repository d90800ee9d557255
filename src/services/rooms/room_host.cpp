#include "services/rooms/room_host.h"

#include "engine/core/log.h"

namespace services::inline rooms {

namespace {

/// ENet's own ceiling; each is a player or a game on the lobby's screen.
constexpr size_t maximumPeers = 4095;
/// Long enough not to spin, short enough that a relay waits for no timer.
constexpr uint32_t waitMs = 2;
constexpr auto passMs = std::chrono::milliseconds(1);
/// Under a flood, the lobby's lists and the closing of empty rooms still come round this often.
constexpr auto drainMs = std::chrono::milliseconds(12);
/// A pass that takes in this many is part of a burst, such as every cat's stream sent at the same moment.
constexpr size_t burstEvents = 200;
/// How long a relay may wait during a burst for the rest of what goes to the same peer. On one core, sending is most
/// of what a burst costs, and it goes by datagrams rather than bytes: a datagram to each peer for the whole burst
/// costs about a quarter less than one for each pass over the socket.
constexpr auto holdMs = std::chrono::milliseconds(8);

}

std::unique_ptr<RoomHost> RoomHost::Listen(const std::string& address, uint16_t port, RateLimit rate,
                                           Impairment impairment) {
    auto host = EnetHost::Listen(address, port, maximumPeers);
    if (!host) return nullptr;
    return std::unique_ptr<RoomHost>(new RoomHost(std::move(host), rate, impairment));
}

RoomHost::RoomHost(std::unique_ptr<EnetHost> host, RateLimit rate, Impairment impairment)
    : host(std::move(host)),
      impaired(impairment.Any() ? std::make_unique<ImpairedTransport>(*this->host, impairment) : nullptr),
      server(impaired ? static_cast<Transport&>(*impaired) : *this->host, rate) {}

RoomHost::~RoomHost() {
    if (thread.joinable()) {
        stopping = true;
        thread.join();
    }
}

uint32_t RoomHost::NowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - started;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + leapMs;
}

void RoomHost::Serve() {
    using Clock = std::chrono::steady_clock;
    auto begun = Clock::now();
    EnetHost::Event event;
    host->HoldBack();
    size_t events = 0;
    // Every event is handled before the next wait, or joins starve behind the streams; what has been held back long
    // enough goes out with the next poll.
    for (uint32_t wait = waitMs; host->Poll(event, wait); wait = 0) {
        uint32_t now = NowMs();
        if (impaired) impaired->SetNow(now);
        switch (event.kind) {
            case EnetHost::Event::Kind::Connected: server.Connected(event.peer, now); break;
            case EnetHost::Event::Kind::Received: server.Received(event.peer, event.bytes, now); break;
            case EnetHost::Event::Kind::Disconnected: server.Disconnected(event.peer); break;
        }
        ++events;
        auto clock = Clock::now();
        host->Release(clock - holdMs);
        if (clock - begun >= drainMs) break;
    }
    if (impaired) impaired->SetNow(NowMs());
    server.Tick(NowMs());
    if (impaired) impaired->Deliver();
    // A burst is held back across passes until a quiet pass ends it, or until its first relays have waited long
    // enough; at other times everything goes at once.
    if (events < burstEvents) {
        host->Flush();
    } else {
        host->Push();
    }
    // Each pass over the socket also passes over every peer, so under a steady trickle the passes are spaced out a
    // little and each takes a batch.
    std::this_thread::sleep_until(begun + passMs);
}

void RoomHost::Run(const std::atomic<bool>& stop) {
    while (!stop) Serve();
    host->DisconnectAll();
}

void RoomHost::Start() {
    thread = std::thread([this] { Run(stopping); });
}

}
