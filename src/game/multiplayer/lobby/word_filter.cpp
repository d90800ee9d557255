/*
 * Accepts a text unless a stored expression occurs in it as an exact, case-sensitive substring,
 * even inside a longer word.
 */
#include "game/multiplayer/lobby/word_filter.h"

#include <algorithm>

namespace game::inline multiplayer {

Shield& Shield::Instance() {
    static Shield shield;
    return shield;
}

bool Shield::Pass(std::string_view text) const {
    return std::ranges::none_of(
        m_Database, [&](const std::string& expression) { return text.find(expression) != std::string_view::npos; });
}

}
