/*
 * Measures the game against its budgets, or, with the `rooms` subcommand, the room server under
 * load. The options fill one of two structs, and after parsing main runs just one of the two
 * measurements. Either way the exit code tells whether it passed, so a script can rely on it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bench/benchmark.h"
#include "tools/bench/room_load.h"

int main(int argc, char** argv) {
    tools::BenchOptions options;
    // The build supplies this default as a macro, and --routes replaces it.
    options.routes = MIRROW_ROUTES;

    CLI::App app("Prints each of the game's budgets beside its measured value, and fails if a hard limit is passed.");
    app.add_option("scenes", options.scenes, "The scenes to measure; by default all of the build");
    app.add_option("--variant", options.game.variant, "Which game it is")->check(CLI::IsMember({"cat", "dog"}));
    app.add_option("--seed", options.game.seed, "The seed of all chance");
    app.add_option("--routes", options.routes, "The folder of the scenes' routes")->check(CLI::ExistingDirectory);
    app.add_option("--every", options.framesPerDraw, "One frame in this many is drawn")->check(CLI::PositiveNumber);
    // The leading "!" makes the flag store false, so giving --no-growth clears measuresGrowth.
    app.add_flag("!--no-growth", options.measuresGrowth, "Leaves out the 50 loads");
    // An empty group keeps the option out of the help text, though it still parses.
    app.add_flag("--only-growth", options.measuresOnlyGrowth, "Only the 50 loads, of the scenes given")->group("");

    tools::RoomLoadOptions rooms;
    // Looks for the server beside this executable, through Linux's /proc link, so the working
    // directory does not matter.
    rooms.server = std::filesystem::canonical("/proc/self/exe").parent_path() / "mirrow-rooms";
    auto* load = app.add_subcommand("rooms", "Measures the room server under a load of real clients instead");
    load->add_option("--clients", rooms.clients, "How many")->capture_default_str()->check(CLI::Range(2, 4000));
    load->add_option("--room-size", rooms.roomSize, "Members of each room")
        ->capture_default_str()
        ->check(CLI::Range(2, 8));
    load->add_option("--seconds", rooms.seconds, "Of each round")->capture_default_str()->check(CLI::PositiveNumber);
    load->add_option("--threads", rooms.threads, "That the clients share")
        ->capture_default_str()
        ->check(CLI::Range(1, 16));
    CLI11_PARSE(app, argc, argv);
    if (*load) return tools::RunRoomLoad(rooms, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;

    tools::Report report(std::cout);
    tools::RunBenchmark(options, report);
    return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
