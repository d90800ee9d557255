#include "services/rooms/room_host.h"

#include "engine/core/log.h"

namespace services::inline rooms {

namespace {

/// ENet's own ceiling; each is a player or a game on the lobby's screen.
constexpr size_t maximumPeers = 4095;
/// Long enough not to spin, short enough that a relay waits for no timer.
constexpr uint32_t waitMs = 2;
constexpr auto passMs = std::chrono::milliseconds(1);
constexpr auto drainMs = std::chrono::milliseconds(3);

}

std::unique_ptr<RoomHost> RoomHost::Listen(const std::string& address, uint16_t port, RateLimit rate) {
    auto host = EnetHost::Listen(address, port, maximumPeers);
    if (!host) return nullptr;
    return std::unique_ptr<RoomHost>(new RoomHost(std::move(host), rate));
}

RoomHost::RoomHost(std::unique_ptr<EnetHost> host, RateLimit rate) : host(std::move(host)), server(*this->host, rate) {}

RoomHost::~RoomHost() {
    if (thread.joinable()) {
        stopping = true;
        thread.join();
    }
}

uint32_t RoomHost::NowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - started;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void RoomHost::Serve() {
    auto begun = std::chrono::steady_clock::now();
    EnetHost::Event event;
    host->HoldBack();
    // Every event is handled before the next wait, or joins starve behind the streams; but what is relayed goes out
    // before long even under a flood.
    for (uint32_t wait = waitMs; std::chrono::steady_clock::now() - begun < drainMs && host->Poll(event, wait);
         wait = 0) {
        uint32_t now = NowMs();
        switch (event.kind) {
            case EnetHost::Event::Kind::Connected: server.Connected(event.peer, now); break;
            case EnetHost::Event::Kind::Received: server.Received(event.peer, event.bytes, now); break;
            case EnetHost::Event::Kind::Disconnected: server.Disconnected(event.peer); break;
        }
    }
    server.Tick(NowMs());
    host->Flush();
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
