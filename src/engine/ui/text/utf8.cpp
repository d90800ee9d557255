/*
 * Converts between UTF-8 and one element per character, and makes capitals by table. ToUpperCase
 * decodes, maps each character with Capital and encodes again; a letter outside the table, such as
 * ß, stays as it is.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine::inline ui {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;

/// Small letters from `first` to `last`, `stride` apart, each `distance` after its capital.
struct SmallLetters {
    char32_t first;
    char32_t last;
    unsigned stride;
    unsigned distance;
};

// The first match wins, so ı must stand before the range from ā to ķ, which would turn it into İ.
// Where capitals and small letters alternate, a stride of 2 passes over the capitals.
constexpr SmallLetters kSmallLetters[] = {
    {U'a', U'z', 1, 32}, {U'à', U'ö', 1, 32}, {U'ø', U'þ', 1, 32}, {U'ı', U'ı', 1, U'ı' - U'I'},
    {U'ā', U'ķ', 2, 1},  {U'ĺ', U'ň', 2, 1},  {U'ŋ', U'ŷ', 2, 1},  {U'ź', U'ž', 2, 1},
    {U'α', U'ρ', 1, 32}, {U'σ', U'ω', 1, 32}, {U'а', U'я', 1, 32}, {U'ѐ', U'џ', 1, 80},
};

char32_t Capital(char32_t letter) {
    for (const auto& [first, last, stride, distance] : kSmallLetters) {
        if (letter >= first && letter <= last && (letter - first) % stride == 0) return letter - distance;
    }
    return letter;
}

}

std::u32string FromUtf8(std::string_view text) {
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length of the sequence. 0xC3 has two and leaves 3 as its
        // payload; a following 0xA9 adds 0x29, which makes 3 * 64 + 41 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // A byte that does not continue the sequence is left for the next round, so a sequence cut
        // short does not swallow the character after it.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool valid = missing == 0 && length != 1 && length <= 4 && character <= kLastCharacter;
        result += valid ? character : kReplacement;
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t character : text) {
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        result += static_cast<char>(kLeads[following] | character >> 6 * following);
        while (following-- > 0) result += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return result;
}

std::string ToUpperCase(std::string_view text) {
    std::u32string letters = FromUtf8(text);
    for (char32_t& letter : letters) letter = Capital(letter);
    return ToUtf8(letters);
}

}
