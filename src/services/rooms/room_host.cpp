#include "services/rooms/room_host.h"

#include "engine/core/log.h"

namespace services::inline rooms {

namespace {

/// ENet's own ceiling; each is a player or a game on the lobby's screen.
constexpr size_t maximumPeers = 4095;
/// Long enough not to spin, short enough that a relay waits for no timer.
constexpr uint32_t waitMs = 2;
constexpr auto passMs = std::chrono::milliseconds(2);
/// A pass ends at the latest after this long, and sends what it holds: a burst of every cat's stream at the same
/// moment is taken in within about half of it, and under a flood, or on a machine too busy to give the server its
/// core, the relays, the lobby's lists and the closing of empty rooms still come round this often.
constexpr auto drainMs = std::chrono::milliseconds(20);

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
    // What the pass relays is held until the socket has nothing more, and then each peer gets all of it in one
    // datagram: a burst sent by every client at once is taken in whole in one pass, and goes out as a datagram to each
    // peer. Every event is handled before the next wait, or joins starve behind the streams.
    host->HoldBack();
    for (uint32_t wait = waitMs; host->Poll(event, wait); wait = 0) {
        uint32_t now = NowMs();
        if (impaired) impaired->SetNow(now);
        switch (event.kind) {
            case EnetHost::Event::Kind::Connected: server.Connected(event.peer, now); break;
            case EnetHost::Event::Kind::Received: server.Received(event.peer, event.bytes, now); break;
            case EnetHost::Event::Kind::Disconnected: server.Disconnected(event.peer); break;
        }
        if (Clock::now() - begun >= drainMs) break;
    }
    if (impaired) impaired->SetNow(NowMs());
    server.Tick(NowMs());
    if (impaired) impaired->Deliver();
    host->Flush();
    // Each pass walks ENet's slots for every peer several times, at about 60 us a walk, so under a steady trickle the
    // passes are spaced out a little and each takes a batch: two milliseconds apart rather than one, the streams of
    // 2,000 cats cost a quarter less of a core, and wait a millisecond longer.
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
