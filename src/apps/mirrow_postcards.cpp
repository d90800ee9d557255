#include <fmt/format.h>

#include "engine/core/files.h"
#include "tools/postcards/postcards.h"

int main() {
    try {
        fmt::print("{} postcards taken\n", tools::TakePostcards(engine::ShareFolder() / "photos" / "postcards"));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
