/*
 * Turns the lines of a language file into a map from id to text, and holds the one replacement
 * loop behind both value formatting and line breaks.
 */
#include "game/foundation/texts/text_table.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace game::inline foundation {
namespace {

std::optional<int> ParseId(std::string_view word) {
    // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused.
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
    int id = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), id);
    // The whole word must be a number that fits: "12a" gives nothing.
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return id;
}

std::string Replaced(std::string_view text, std::string_view mark, std::string_view replacement) {
    std::string result;
    // The search goes on behind each mark, so a replacement that contains the mark is not replaced
    // again.
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + mark.size());
    }
    return result.append(text);
}

}

TextTable::TextTable(std::string_view lines, std::string_view name) {
    Location where = Location::InFile(name);
    where.line = 1;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find_first_of("\r\n"));
        const size_t space = line.find(' ');
        const std::optional<int> id = space == line.npos ? std::nullopt : ParseId(line.substr(0, space));
        if (id && !entries.try_emplace(*id, line.substr(space + 1)).second) {
            faults.push_back(where.Describe(fmt::format("the text id {} is repeated", *id)));
        }
        lines.remove_prefix(line.size());
        // Only '\n' counts. With "\r\n" the '\r' goes first, then an empty line is passed over and
        // the '\n' raises the number once.
        if (lines.starts_with('\n')) ++where.line;
        if (!lines.empty()) lines.remove_prefix(1);
    }
}

const std::string& TextTable::Find(int id) const {
    // Static, so that the reference returned for a missing id stays valid.
    static const std::string kNone;
    const auto entry = entries.find(id);
    return entry == entries.end() ? kNone : entry->second;
}

std::string FormatText(std::string_view text, std::string_view value) {
    return Replaced(text, "{0}", value);
}

std::string FormatText(std::string_view text, int value) {
    return FormatText(text, std::to_string(value));
}

std::string WithLineBreaks(std::string_view text) {
    return Replaced(text, "\\n", "\n\r");
}

}
