/*
 * Names places in files and puts them before messages.
 */
#include "engine/core/content_error.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

namespace engine::inline core {

Location Location::InFile(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // Set elements stay put as others are added, so the pointer remains valid and equal names
    // share one string.
    return {&*names.emplace(name).first, 0};
}

std::string Location::Describe(std::string_view message) const {
    if (!file) return std::string(message);
    return line > 0 ? fmt::format("{}:{}: {}", *file, line, message) : fmt::format("{}: {}", *file, message);
}

}
