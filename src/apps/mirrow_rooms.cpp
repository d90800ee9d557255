/*
 * Runs the room server until it is told to stop. main parses the options, opens the log, listens,
 * installs the signal handlers and then stays in Run, which is given the `stopping` flag. SIGINT
 * and SIGTERM set that flag, so the server ends by returning from main.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>

#include "engine/core/log.h"
#include "services/rooms/room_host.h"

namespace {

// Signal handlers are plain functions without captures, so what they touch has to be global.
std::atomic<bool> stopping = false;
services::RoomHost* leaping = nullptr;
uint32_t leapMs = 0;

}

int main(int argc, char** argv) {
    std::string address = "0.0.0.0";
    uint16_t port = 5056;
    std::string log;
    float leap = 0;
    services::Impairment impairment;
    float lossPercent = 0;

    CLI::App app("Serves the rooms in which players of Mirrow and Wendrel meet.");
    app.add_option("--address", address, "The address to listen on")->capture_default_str();
    app.add_option("--port", port, "The UDP port to listen on")->capture_default_str();
    app.add_option("--log", log, "Also writes the log to this file");
    app.add_option("--lag", impairment.delayMs,
                   "Milliseconds that everything it sends is delayed, to try a slow network");
    app.add_option("--loss", lossPercent, "Percent of the streams that it loses, to try a poor network");
    app.add_option("--leap", leap, "Seconds by which SIGUSR1 moves the clock ahead, for tests that hurry a round");
    CLI11_PARSE(app, argc, argv);

    // Comes before Listen, so that a failure to listen is also written to the file.
    if (!log.empty()) engine::LogToFile(log);
    // The option is in percent and the impairment a fraction: 5 becomes 0.05.
    impairment.streamLoss = lossPercent / 100;
    auto host = services::RoomHost::Listen(address, port, {}, impairment);
    if (!host) {
        engine::LogError("Cannot listen on {}:{}", address, port);
        return EXIT_FAILURE;
    }
    std::signal(SIGINT, [](int) { stopping = true; });
    std::signal(SIGTERM, [](int) { stopping = true; });
    // Without --leap no handler is installed, and SIGUSR1 keeps its default action, which ends the
    // process.
    if (leap > 0) {
        // Both globals are set before the handler that reads them is installed. A leap of 1.5
        // seconds is stored as 1500 ms.
        leaping = host.get();
        leapMs = static_cast<uint32_t>(leap * 1000);
        std::signal(SIGUSR1, [](int) { leaping->Leap(leapMs); });
    }
    engine::LogInfo("Serving rooms on {}:{}", address, host->Port());
    host->Run(stopping);
    engine::LogInfo("Stopped");
    return EXIT_SUCCESS;
}
