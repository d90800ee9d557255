#pragma once

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>

#include "services/rooms/room_host.h"
#include "support/room_server.h"
#include "support/test_game.h"

namespace game {

/// The whole game against a room server of its own on loopback, with another player beside it on a bare client.
class TestGameWithRooms : public TestGame {
protected:
    TestGameWithRooms() {
        server = StartRoomServer(port);
        WriteFile(data.Path() / "settings.yaml", fmt::format("game: {{roomServer: 127.0.0.1, roomPort: {}}}\n", port));
        Restart();
    }

    /// Runs the game's frames, and the other player's client, until `done`, or fails after a few seconds.
    template <class Done>
    void Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            driver->Step();
            other.Service();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited too long";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    uint16_t port = 0;
    std::unique_ptr<RoomHost> server;
    RoomClient other;
};

}
