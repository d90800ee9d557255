/*
 * Splits marked-up text into characters and an equally long list of emphases. ReadMarkup keeps a
 * stack of open emphases, Apply pushes or pops it at a tag, and a character that is kept takes a
 * copy of the top.
 */
#include "engine/ui/text/markup.h"

#include "engine/ui/text/utf8.h"

namespace engine::inline ui {
namespace {

constexpr std::string_view kColorTag = "color=";
constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

/// Opens or closes an emphasis, unless `tag` is not one of ours.
bool Apply(std::string_view tag, std::vector<Emphasis>& open) {
    if (tag == "/color" || tag == "/i" || tag == "/b") {
        // The bottom entry stands for plain text and stays, so there is still a top to copy after
        // a stray closing tag.
        if (open.size() > 1) open.pop_back();
        return true;
    }
    Emphasis emphasis = open.back();
    const auto color = tag.starts_with(kColorTag) ? Color::Parse(tag.substr(kColorTag.size())) : std::nullopt;
    if (!color && tag != "i" && tag != "b") return false;
    if (color) emphasis.color = color;
    emphasis.italic |= tag == "i";
    emphasis.bold |= tag == "b";
    open.push_back(emphasis);
    return true;
}

}

StyledText ReadMarkup(std::string_view text, bool markup) {
    const std::u32string written = FromUtf8(text);
    StyledText styled;
    std::vector<Emphasis> open(1);
    for (std::u32string_view rest = written; !rest.empty(); rest.remove_prefix(1)) {
        const size_t end = markup && rest.front() == U'<' ? rest.substr(0, kLongestTag).find(U'>') : rest.npos;
        if (end != rest.npos && Apply(ToUtf8(rest.substr(1, end - 1)), open)) {
            // For a bold tag `end` is 2: this stops at the closing bracket, which the loop's own
            // step then removes.
            rest.remove_prefix(end);
        } else if (rest.front() != U'\r') {
            styled.characters += rest.front();
            styled.emphases.push_back(open.back());
        }
    }
    return styled;
}

}
