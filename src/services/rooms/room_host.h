#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "services/rooms/enet_host.h"
#include "services/rooms/impaired_transport.h"
#include "services/rooms/room_server.h"

namespace services::inline rooms {

/// The room server on a socket: `mirrow-rooms` runs one in its main thread, and a game with no server to meet runs
/// one on a thread of its own.
class RoomHost {
public:
    /// Null when the port cannot be had.
    /// With an impairment, it serves as if over a slow and lossy network.
    static std::unique_ptr<RoomHost> Listen(const std::string& address, uint16_t port, RateLimit rate = {},
                                            Impairment impairment = {});
    ~RoomHost();

    /// Serves until `stop` is set, then tells every client goodbye.
    void Run(const std::atomic<bool>& stop);
    /// Serves on a thread until this goes.
    void Start();

    uint16_t Port() const { return host->Port(); }
    /// Moves the server's clock ahead, for a test that will not wait out a round. Its clients hear of it at their
    /// next ping. It takes no lock, so a signal handler may call it.
    void Leap(uint32_t ms) { leapMs += ms; }

private:
    RoomHost(std::unique_ptr<EnetHost> host, RateLimit rate, Impairment impairment);
    uint32_t NowMs() const;
    /// Handles everything that has arrived, waiting briefly for the first.
    void Serve();

    std::unique_ptr<EnetHost> host;
    std::unique_ptr<ImpairedTransport> impaired;
    RoomServer server;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::atomic<bool> stopping = false;
    std::atomic<uint32_t> leapMs = 0;
    std::thread thread;
};

}
