/*
 * Lets a script play the game through pipes. After parsing, one Driver lives for the whole
 * session, and each line read from standard input is run as a command on it, with the reply
 * written to standard output. The session ends with the input, or with a failure code at the first
 * exception that escapes.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/driver/commands.h"

int main(int argc, char** argv) {
    tools::DriverOptions options;
    // CLI11 can fill a pair from "1280x720", split at the "x" into 1280 and 720. The result is
    // copied back into the options after parsing.
    std::pair size{options.size.x, options.size.y};

    CLI::App app(
        "The game with its clock and its input in the hands of a script: one command a line on standard input.");
    app.add_option("--data", options.data, "The folder of the save and settings.yaml; by default a temporary one");
    app.add_option("--variant", options.variant, "Which game it is")->check(CLI::IsMember({"cat", "dog"}));
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_flag("--android", options.android, "The device reports itself as an Android handheld");
    app.add_option("--language", options.language, "The device's system language");
    app.add_option("--assets", options.extraAssets, "A folder of assets to search ahead of the game's own");
    bool askConsent = false;
    app.add_flag("--ask-consent", askConsent, "Ask about ads as a first run does, instead of as already answered");
    CLI11_PARSE(app, argc, argv);
    options.size = {size.first, size.second};
    if (askConsent) options.consent.reset();

    try {
        tools::Driver driver(options);
        // std::endl flushes each reply, which a script waiting on a pipe needs before it sends its
        // next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << tools::RunCommand(driver, line) << std::endl;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
