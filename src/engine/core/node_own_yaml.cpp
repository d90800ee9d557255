#include "engine/core/node.h"

#include <charconv>
#include <utility>

namespace engine::inline core {

/// Reads back the YAML that `ToYaml` writes, which is a small part of the language, many times faster than a parser
/// of all of it: a baked level is a quarter of a megabyte. Whatever it does not expect, it leaves to that parser, by
/// throwing `Unexpected`; it never reads a text differently.
class OwnYamlReader {
public:
    struct Unexpected {};

    OwnYamlReader(std::string_view text, Location file) : file(file) {
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r') || line == "---" || line.starts_with("--- ") || line == "...") throw Unexpected();
            const size_t indent = line.find_first_not_of(' ');
            if (indent != std::string_view::npos && line[indent] != '#') {
                lines.push_back({static_cast<int>(lines.size() + skipped + 1), static_cast<int>(indent), line});
            } else if (indent != std::string_view::npos && !lines.empty()) {
                // Only the mark at the top is a comment.
                throw Unexpected();
            } else {
                ++skipped;
            }
            start = end + 1;
        }
    }

    Node Read() {
        if (lines.empty()) return At(Node::Kind::Null, 1);
        Node root = Block(lines[0].indent);
        if (next != lines.size()) throw Unexpected();
        return root;
    }

private:
    struct Line {
        int number;
        int indent;
        std::string_view text;
    };

    Node At(Node::Kind kind, int line) const {
        Node node;
        node.kind = kind;
        node.where = {file.file, line};
        return node;
    }

    /// The list or map, or the single value, that starts on the next line at this indent.
    Node Block(int indent) {
        const Line& line = lines.at(next);
        if (line.indent != indent) throw Unexpected();
        std::string_view rest = line.text.substr(indent);
        if (rest == "-" || rest.starts_with("- ")) return List(indent);
        if (IsEntry(rest)) return Map(indent);
        ++next;
        return Value(rest, line.number);
    }

    Node List(int indent) {
        Node list = At(Node::Kind::List, lines[next].number);
        while (next < lines.size() && lines[next].indent == indent) {
            const Line& line = lines[next];
            std::string_view rest = line.text.substr(indent);
            if (rest != "-" && !rest.starts_with("- ")) break;
            if (rest == "-") {
                ++next;
                // An item with nothing under it would be a null, which is written "~".
                if (next == lines.size() || lines[next].indent <= indent) throw Unexpected();
                list.children.push_back(Block(lines[next].indent));
                continue;
            }
            // What follows the dash is read as if it stood on a line of its own, further in.
            const int inner = indent + 2 + static_cast<int>(rest.substr(2).find_first_not_of(' '));
            if (inner <= indent + 1 || rest.substr(2).empty()) throw Unexpected();
            const std::string_view item = line.text.substr(inner);
            if (item == "-" || item.starts_with("- ") || IsEntry(item)) {
                lines[next].indent = inner;
                list.children.push_back(Block(inner));
            } else {
                ++next;
                list.children.push_back(Value(item, line.number));
            }
        }
        return list;
    }

    Node Map(int indent) {
        Node map = At(Node::Kind::Map, lines[next].number);
        while (next < lines.size() && lines[next].indent == indent) {
            const Line& line = lines[next];
            std::string_view rest = line.text.substr(indent);
            size_t used = 0;
            Node key = Scalar(rest, used, false, line.number);
            if (used >= rest.size() || rest[used] != ':') throw Unexpected();
            if (key.text == "<<" || PlainValue(key).IsNull()) throw Unexpected();
            if (map.Has(key.text)) key.Fail("'{}' is given twice", key.text);
            rest.remove_prefix(used + 1);
            ++next;
            Node value;
            if (rest.empty()) {
                value = Nested(indent, line.number);
            } else if (rest.starts_with(' ')) {
                value = Value(rest.substr(1), line.number);
            } else {
                throw Unexpected();
            }
            value.key = std::move(key.text);
            value.where = key.where;
            map.children.push_back(std::move(value));
        }
        return map;
    }

    /// What is written under an entry that has nothing after it on its line, further in; nothing is a null.
    Node Nested(int indent, int line) {
        if (next < lines.size() && lines[next].indent > indent) return Block(lines[next].indent);
        if (next < lines.size() && lines[next].indent == indent) {
            const std::string_view rest = lines[next].text.substr(indent);
            if (rest == "-" || rest.starts_with("- ")) throw Unexpected();
        }
        return At(Node::Kind::Null, line);
    }

    static bool IsEntry(std::string_view text) {
        if (text.starts_with('"')) {
            // A quoted key, or a quoted value that is all there is.
            const size_t close = ClosingQuote(text);
            return close != std::string_view::npos && text.substr(close + 1).starts_with(':');
        }
        if (text.starts_with('[') || text.starts_with('{')) return false;
        return text.ends_with(':') || text.find(": ") != std::string_view::npos;
    }

    static size_t ClosingQuote(std::string_view text) {
        for (size_t i = 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i;
            }
        }
        return std::string_view::npos;
    }

    /// A whole value on one line: a scalar, or a list or map of scalars between brackets.
    Node Value(std::string_view text, int line) const {
        size_t used = 0;
        Node value;
        if (text.starts_with('[') || text.starts_with('{')) {
            value = Flow(text, used, line);
        } else {
            value = Scalar(text, used, false, line);
            if (value.kind == Node::Kind::Plain) value = PlainValue(std::move(value));
        }
        if (used != text.size()) throw Unexpected();
        return value;
    }

    Node Flow(std::string_view text, size_t& used, int line) const {
        const bool isMap = text[0] == '{';
        const char close = isMap ? '}' : ']';
        Node flow = At(isMap ? Node::Kind::Map : Node::Kind::List, line);
        size_t at = 1;
        if (at < text.size() && text[at] == close) {
            used = at + 1;
            return flow;
        }
        for (;;) {
            size_t length = 0;
            Node key;
            if (isMap) {
                key = Scalar(text.substr(at), length, true, line);
                at += length;
                if (!text.substr(at).starts_with(": ")) throw Unexpected();
                at += 2;
                if (key.text == "<<" || PlainValue(key).IsNull()) throw Unexpected();
                if (flow.Has(key.text)) key.Fail("'{}' is given twice", key.text);
            }
            if (at >= text.size() || text[at] == '[' || text[at] == '{') throw Unexpected();
            Node item = Scalar(text.substr(at), length, true, line);
            if (item.kind == Node::Kind::Plain) item = PlainValue(std::move(item));
            at += length;
            if (isMap) {
                item.key = std::move(key.text);
                item.where = key.where;
            }
            flow.children.push_back(std::move(item));
            if (text.substr(at).starts_with(", ")) {
                at += 2;
            } else if (at < text.size() && text[at] == close) {
                used = at + 1;
                return flow;
            } else {
                throw Unexpected();
            }
        }
    }

    /// A plain scalar that YAML reads as nothing.
    static Node PlainValue(Node value) {
        const bool isNull = value.text == "~" || value.text == "null" || value.text == "Null" || value.text == "NULL";
        if (value.kind == Node::Kind::Plain && isNull) {
            value.kind = Node::Kind::Null;
            value.text.clear();
        }
        return value;
    }

    /// A quoted or plain scalar at the start of `text`; `used` is how much of it that takes. A plain one ends
    /// before ": ", or a ':' at the end, and in brackets before ',', ']' or '}'.
    Node Scalar(std::string_view text, size_t& used, bool inFlow, int line) const {
        if (text.empty() || text[0] == ' ') throw Unexpected();
        if (text[0] == '"') {
            Node quoted = At(Node::Kind::String, line);
            size_t i = 1;
            for (; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] != '\\') {
                    quoted.text += text[i];
                    continue;
                }
                if (++i >= text.size()) throw Unexpected();
                i += Escape(text.substr(i), quoted.text);
            }
            if (i >= text.size()) throw Unexpected();
            used = i + 1;
            return quoted;
        }
        // Whatever could mean more than its letters is left to the general parser.
        constexpr std::string_view kSpecial = "'&*!|>%@`#,[]{}?-:";
        if (kSpecial.find(text[0]) != std::string_view::npos && !IsPlainDash(text)) throw Unexpected();
        size_t end = 0;
        for (; end < text.size(); ++end) {
            const char letter = text[end];
            if (inFlow && (letter == ',' || letter == ']' || letter == '}')) break;
            if (inFlow && (letter == '[' || letter == '{')) throw Unexpected();
            if (letter == ':' && (end + 1 == text.size() || text[end + 1] == ' ')) break;
            if (inFlow && letter == ':') throw Unexpected();
            if (letter == '#' && text[end - 1] == ' ') throw Unexpected();
            if (letter == '\t') throw Unexpected();
        }
        if (end == 0 || text[end - 1] == ' ') throw Unexpected();
        Node plain = At(Node::Kind::Plain, line);
        plain.text = text.substr(0, end);
        used = end;
        return plain;
    }

    /// A number such as -1.5 starts with a dash that is no list's.
    static bool IsPlainDash(std::string_view text) { return text[0] == '-' && text.size() > 1 && text[1] != ' '; }

    /// Appends what an escape stands for and returns how many letters after the backslash it takes, less one.
    static size_t Escape(std::string_view text, std::string& out) {
        static constexpr std::pair<char, char> kSingles[] = {
            {'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'n', '\n'},   {'t', '\t'}, {'r', '\r'}, {'b', '\b'},
            {'f', '\f'}, {'a', '\a'},  {'v', '\v'}, {'e', '\x1b'}, {'0', '\0'}, {' ', ' '},
        };
        for (const auto& [letter, meaning] : kSingles) {
            if (text[0] == letter) {
                out += meaning;
                return 0;
            }
        }
        switch (text[0]) {
            case 'x': return Hex(text, 2, out);
            case 'u': return Hex(text, 4, out);
            case 'U': return Hex(text, 8, out);
            default: throw Unexpected();
        }
    }

    static size_t Hex(std::string_view text, size_t digits, std::string& out) {
        if (text.size() < digits + 1) throw Unexpected();
        uint32_t code = 0;
        const char* first = text.data() + 1;
        const auto [end, error] = std::from_chars(first, first + digits, code, 16);
        if (error != std::errc() || end != first + digits || code > 0x10FFFF) throw Unexpected();
        AppendUtf8(code, out);
        return digits;
    }

    static void AppendUtf8(uint32_t code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    Location file;
    std::vector<Line> lines;
    int skipped = 0;
    size_t next = 0;
};

std::optional<Node> Node::ReadOwnYaml(std::string_view text, std::string_view name) {
    if (!text.starts_with(Node::kOwnYaml)) return std::nullopt;
    try {
        return OwnYamlReader(text, Location::InFile(name)).Read();
    } catch (const OwnYamlReader::Unexpected&) {
        return std::nullopt;
    }
}

}
