/*
 * Brings the postcards of the levels up to date in the share folder and prints how many were
 * taken. With --sheet it then lays the cards out in one PNG, after the photographs so that the
 * sheet shows the new ones.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "tools/postcards/postcards.h"

int main(int argc, char** argv) {
    std::filesystem::path sheet;
    CLI::App app("Photographs every level for its card on the map, where a card is older than what it shows.");
    app.add_option("--sheet", sheet, "Also lays every card side by side into this PNG");
    CLI11_PARSE(app, argc, argv);

    try {
        const auto folder = engine::ShareFolder() / "photos" / "postcards";
        fmt::print("{} postcards taken\n", tools::TakePostcards(folder));
        if (!sheet.empty())
            fmt::print("{} cards laid out in {}\n", tools::MakeContactSheet(folder, sheet), sheet.string());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
