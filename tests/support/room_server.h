#pragma once

#include <memory>

#include "services/rooms/room_host.h"
#include "support/free_port.h"

/// A room server on loopback, started, at a port that nothing else holds; `port` says which. Another test may take a
/// free port between our asking and our listening, so it tries again a few times.
template <class... Options>
std::unique_ptr<services::RoomHost> StartRoomServer(uint16_t& port, const Options&... options) {
    std::unique_ptr<services::RoomHost> server;
    for (int attempt = 0; !server && attempt < 20; ++attempt) {
        port = FreePort();
        server = services::RoomHost::Listen("127.0.0.1", port, options...);
    }
    server->Start();
    return server;
}
