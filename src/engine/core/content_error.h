#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::inline core {

/// A place in a text file. It is cheap to copy, and empty for what was made by code.
struct Location {
    /// The start of the file with this name.
    static Location InFile(std::string_view name);

    /// "file:line: message", or as much of that as is known.
    std::string Describe(std::string_view message) const;

    const std::string* file = nullptr;
    int line = 0;
};

/// Something is wrong in an asset, a recipe or a setting. Its text says where.
class ContentError : public std::runtime_error {
public:
    ContentError(Location where, std::string_view message) : std::runtime_error(where.Describe(message)) {}
};

}
