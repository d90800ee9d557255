#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/content_error.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// The texts of one language. Each line is an id, a space and the text; lines of any other form are passed over.
class TextTable {
public:
    TextTable() = default;
    /// `name` stands for the file in faults.
    TextTable(std::string_view lines, std::string_view name);

    /// The text as it is written, or an empty one.
    const std::string& Find(int id) const;
    const std::unordered_map<int, std::string>& Entries() const { return entries; }
    /// "file:line: ..." for each id that came a second time. The first text stands.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    std::unordered_map<int, std::string> entries;
    std::vector<std::string> faults;
};

/// Puts `value` in place of every "{0}". Other braces, in the text or in the value, are just characters.
std::string FormatText(std::string_view text, std::string_view value);
std::string FormatText(std::string_view text, int value);
/// Turns each backslash and n of a text file into a line break.
std::string WithLineBreaks(std::string_view text);

}
