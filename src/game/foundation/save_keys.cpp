/*
 * Builds the keys of the saved game that carry a number or a scene name, and reads or changes a
 * few values through the Store service.
 */
#include "game/foundation/save_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game::inline foundation {

// The skin family's word is left out of its keys; other families put theirs first, so hat 3 is
// "cepice3".
std::string keys::Owned(std::string_view family, int item) {
    return fmt::format("{}{}", family == kSkin ? "" : family, item);
}

std::string keys::Stars(std::string_view scene) {
    return fmt::format("starsForLevel{}", scene);
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, so 2147483647 + 1 cannot overflow before it is clamped back to
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

void AddToKey(std::string_view key, int amount) {
    Use<Store>().SetInt(key, SaturatingAdd(Use<Store>().GetInt(key), amount));
}

bool IsSinglePlayer() {
    return Use<Store>().GetInt(keys::kSinglePlayer) == 1;
}

bool IsMultiplayer() {
    return Use<Store>().GetInt(keys::kSinglePlayer) == 0;
}

bool AdsOff() {
    return Use<Store>().GetFloat(keys::kAdsOff) == 1;
}

}
