/*
 * Reads typed values out of room properties, giving nothing for a missing key or a value of the
 * wrong type.
 */
#include "game/multiplayer/views/room_values.h"

#include <cmath>

namespace game::inline multiplayer {

std::optional<int> PropertyInt(const services::Properties& properties, const std::string& key) {
    auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    // The held type must match exactly: a float 3.0 is not taken as 3.
    if (const int32_t* value = std::get_if<int32_t>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<float> PropertyFloat(const services::Properties& properties, const std::string& key) {
    auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    if (const float* value = std::get_if<float>(&found->second); value && std::isfinite(*value)) return *value;
    // Large ints lose precision here: 16777217 becomes 16777216. A float that is not finite also
    // gets this far, but holds no int and ends as nothing.
    if (const int32_t* value = std::get_if<int32_t>(&found->second)) return static_cast<float>(*value);
    return std::nullopt;
}

std::optional<std::string> PropertyText(const services::Properties& properties, const std::string& key) {
    auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    return std::nullopt;
}

}
