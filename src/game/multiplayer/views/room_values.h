#pragma once

#include <optional>

#include "game/prelude.h"
#include "services/rooms/wire.h"

namespace game::inline multiplayer {

/// A property as a number, if it is there and is one. A peer may have set anything under any key.
std::optional<int> PropertyInt(const services::Properties& properties, const std::string& key);
/// An int serves as well, and what is not finite is refused.
std::optional<float> PropertyFloat(const services::Properties& properties, const std::string& key);
std::optional<std::string> PropertyText(const services::Properties& properties, const std::string& key);

}
