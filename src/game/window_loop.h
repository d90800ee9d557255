#pragma once

#include <string>

namespace game {

/// Plays the game in a window until it is closed, and returns the program's exit code. `title` names the window and,
/// in lower case, the data folder.
int PlayInWindow(const std::string& title, const std::string& variant);

}
