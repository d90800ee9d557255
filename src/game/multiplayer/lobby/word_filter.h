#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::inline multiplayer {

/// The word filter that names and chat lines pass before they are accepted. No word list ships with the game, so
/// every text passes.
class Shield {
public:
    static Shield& Instance();

    /// Nothing: no word list ships with the game.
    void Load() {}
    bool IsInitialized() const { return !m_Database.empty(); }
    /// False when the text holds any forbidden expression.
    bool Pass(std::string_view text) const;

private:
    std::vector<std::string> m_Database;
};

}
