/*
 * Maps saved ids and device tags to entries of kLanguages.
 */
#include "game/foundation/texts/languages.h"

#include <algorithm>

namespace game::inline foundation {

const Language& LanguageWithId(int id) {
    return id >= 0 && id < std::ssize(kLanguages) ? kLanguages[id] : kLanguages.front();
}

std::optional<int> LanguageIdForDevice(std::string_view tag) {
    // Only the part before the first separator counts: "zh_TW" becomes "zh", id 10.
    tag = tag.substr(0, tag.find_first_of("_-."));
    // Slovak devices get Czech, and Ukrainian ones below get Russian.
    if (tag == "sk") tag = "cs";
    if (tag == "uk") tag = "ru";
    const auto found = std::ranges::find(kLanguages, tag, &Language::tag);
    if (found == kLanguages.end()) return std::nullopt;
    return static_cast<int>(found - kLanguages.begin());
}

}
