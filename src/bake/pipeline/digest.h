#pragma once

#include <string>
#include <string_view>

namespace bake::inline pipeline {

/// A short name for these bytes and no others: 32 hexadecimal digits.
std::string Digest(std::string_view bytes);

}
