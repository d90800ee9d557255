/*
 * Checks a link's scheme, characters and length before SDL gets it, and logs a refusal or failure.
 */
#include "services/links/system_links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"

namespace services::inline links {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"https://", "market://", "tizenstore://"};

}

bool IsOpenable(std::string_view url) {
    const bool known = std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as control characters.
    const bool plain =
        std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
    return known && plain && url.size() < 2048;
}

bool SystemLinks::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        LogError("A link that cannot be opened was refused");
        return false;
    }
    LogInfo("Opening {}", url);
    // Comes after the check, so a dry run still refuses what a real one would.
    if (dryRun) return true;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        LogError("The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

}
