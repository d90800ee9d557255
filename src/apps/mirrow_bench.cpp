#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bench/benchmark.h"

int main(int argc, char** argv) {
    tools::BenchOptions options;
    options.routes = MIRROW_ROUTES;

    CLI::App app("Prints each of the game's budgets beside its measured value, and fails if a hard limit is passed.");
    app.add_option("scenes", options.scenes, "The scenes to measure; by default all of the build");
    app.add_option("--variant", options.game.variant, "Which game it is")->check(CLI::IsMember({"cat", "dog"}));
    app.add_option("--seed", options.game.seed, "The seed of all chance");
    app.add_option("--routes", options.routes, "The folder of the scenes' routes")->check(CLI::ExistingDirectory);
    app.add_option("--every", options.framesPerDraw, "One frame in this many is drawn")->check(CLI::PositiveNumber);
    app.add_flag("!--no-growth", options.measuresGrowth, "Leaves out the 50 loads");
    CLI11_PARSE(app, argc, argv);

    tools::Report report(std::cout);
    tools::RunBenchmark(options, report);
    return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
