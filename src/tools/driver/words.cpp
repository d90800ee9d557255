/*
 * Splits a command line at white space into a list of nodes, each carrying the line's location for
 * later errors.
 */
#include "tools/driver/words.h"

#include <iomanip>
#include <sstream>

namespace tools::inline driver {
namespace {

/// What YAML makes of a word, as long as that is still the same word.
Node Unquoted(const std::string& word) {
    // Other characters could mean something to YAML, so such words stay text. So does a word that
    // parses to something other than a scalar.
    const bool plain =
        std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
    const Node parsed = plain ? Node::Parse(word, "") : Node();
    return parsed.IsScalar() ? parsed : Node(word);
}

}

Node SplitWords(std::string_view line, Location where) {
    Node words = Node::List();
    words.SetWhere(where);
    std::istringstream stream{std::string(line)};
    for (std::string word; (stream >> std::ws).peek() != EOF;) {
        // This is noted before reading, because std::quoted strips the quotes.
        const bool quoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word))) words.Fail("a quote is not closed");
        words.Add(quoted ? Node(word) : Unquoted(word)).SetWhere(where);
    }
    return words;
}

}
