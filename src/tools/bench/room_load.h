#pragma once

#include <filesystem>
#include <iosfwd>

#include "tools/prelude.h"

namespace tools::inline bench {

struct RoomLoadOptions {
    /// The server program, run in a process of its own so that its share of a core can be read.
    std::filesystem::path server;
    int clients = 2000;
    int roomSize = 8;
    /// Of each of the two rounds: streams spread over each tenth of a second, then all at once.
    float seconds = 10;
    int threads = 4;
};

/// Runs a room server and fills it with real clients on loopback, each streaming its object ten times a second to its
/// room. Prints what was lost, how long relaying took and what the server spent; true if none was lost and 99 % came
/// within 25 ms.
bool RunRoomLoad(const RoomLoadOptions& options, std::ostream& out);

}
