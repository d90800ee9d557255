#pragma once

#include <string>
#include <string_view>

namespace engine::inline ui {

/// Malformed bytes become the replacement character.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);
/// Capitals of Latin, Greek and Cyrillic letters, the same in every language.
std::string ToUpperCase(std::string_view text);

}
