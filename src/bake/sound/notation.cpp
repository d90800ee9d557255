/*
 * Turns the text of a node into timed notes and chords. The small readers eat a word from its
 * front and give nothing when it does not fit; a word counts as read only if no text is left over.
 * The functions that take a node split it into bars, run those readers and report the first bad
 * word or bar through Fail. They use the result right after that call, so they rely on Fail not
 * returning.
 */
#include "bake/sound/notation.h"

#include <charconv>
#include <sstream>

namespace bake::inline sound {
namespace {

/// Times closer than this are the same.
constexpr float kInstant = 1e-3f;

/// Each `Take` function removes what it reads from the front of the text.
bool Take(std::string_view& text, char sign) {
    if (!text.starts_with(sign)) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<int> TakeNumber(std::string_view& text) {
    int number = 0;
    // On failure, which includes a number too big for an int, the text stays as it was. A minus
    // sign is accepted.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc()) return std::nullopt;
    text = {end, text.end()};
    return number;
}

std::optional<int> TakeName(std::string_view& text) {
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t natural = text.empty() ? text.npos : kScale.find(text[0]);
    if (natural == text.npos) return std::nullopt;
    text.remove_prefix(1);
    // The position in kScale is the number of semitones above C, so F# is 5 + 1 = 6. The result is
    // not wrapped: Cb gives -1 and B# gives 12, which lets TakeKey place Cb4 at 59, just below C4.
    return static_cast<int>(natural) + (Take(text, '#') ? 1 : Take(text, 'b') ? -1 : 0);
}

std::optional<int> TakeKey(std::string_view& text) {
    const auto name = TakeName(text);
    const auto octave = TakeNumber(text);
    if (!name || !octave) return std::nullopt;
    return *name + (*octave + 1) * kOctave;
}

/// A note with no value of its own is as long as the one before.
std::optional<float> TakeLength(std::string_view& text, float previous) {
    if (!Take(text, ':')) return previous;
    const int value = TakeNumber(text).value_or(0);
    if (value <= 0) return std::nullopt;
    // In quarter notes: 8 gives 0.5, and 4 with a dot gives 1.5.
    return 4.0f / value * (Take(text, '.') ? 1.5f : 1);
}

std::optional<std::vector<int>> FindIntervals(std::string_view quality) {
    const std::pair<std::string_view, std::vector<int>> qualities[] = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
        {"sus4", {0, 5, 7}},  {"6", {0, 4, 7, 9}},   {"m6", {0, 3, 7, 9}},    {"maj7", {0, 4, 7, 11}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"m7b5", {0, 3, 6, 10}},
    };
    for (const auto& [name, intervals] : qualities) {
        if (name == quality) return intervals;
    }
    return std::nullopt;
}

std::optional<Chord> ParseChord(std::string_view text, float start) {
    const auto root = TakeName(text);
    // The root goes first, so that its sharp or flat is not taken for part of the quality. D7/F#
    // splits into root 2, quality 7 and bass 6.
    const std::string_view quality = text.substr(0, text.find('/'));
    text.remove_prefix(quality.size());
    const auto intervals = FindIntervals(quality);
    const auto bass = Take(text, '/') ? TakeName(text) : root;
    if (!root || !intervals || !bass || !text.empty()) return std::nullopt;
    return Chord{start, *root, *bass, *intervals};
}

/// Reads a melody word by word.
struct MelodyReader {
    std::vector<Note> notes;
    float time = 0;
    float length = 1;

    bool Read(std::string_view word) {
        constexpr float kStaccato = 0.4f;
        const bool rest = Take(word, 'r');
        const bool tie = !rest && !notes.empty() && Take(word, '_');
        // Rests and ties have no key, and the 0 merely gets them past the check below. A tie with
        // no note before it is not taken as one, so its word is refused here.
        const auto key = rest || tie ? 0 : TakeKey(word);
        const auto written = TakeLength(word, length);
        const bool staccato = Take(word, '\'');
        if (!key || !written || !word.empty()) return false;
        // The full written length is kept for the next word and for the clock, even if the note is
        // staccato. A dotted quarter played so takes 1.5 beats but sounds for 0.6.
        length = *written;
        if (tie) notes.back().length += length;
        if (!tie && !rest) notes.push_back({time, staccato ? length * kStaccato : length, *key});
        time += length;
        return true;
    }
};

}

bool Chord::Holds(int key) const {
    // Adding an octave keeps the remainder from going negative, as a root is at most 12. For key
    // 66 over D7, 76 % 12 is 4, the third. The bass is not consulted.
    return std::ranges::count(intervals, (key - root + kOctave) % kOctave) > 0;
}

std::vector<std::vector<std::string>> ReadBars(const Node& node) {
    std::vector<std::vector<std::string>> bars(1);
    std::istringstream words(node.Text());
    for (std::string word; words >> word;) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    // Starting with one bar means that an empty text fails here too, as does a bar line at either
    // end.
    if (std::ranges::any_of(bars, &std::vector<std::string>::empty)) node.Fail("a bar is empty");
    return bars;
}

int ReadKey(const Node& node) {
    std::string_view text = node.Text();
    const auto key = TakeKey(text);
    if (!key || !text.empty()) node.Fail("'{}' is not a note", node.Text());
    return *key;
}

std::vector<Note> ReadMelody(const Node& node, int beats) {
    MelodyReader reader;
    int number = 0;
    for (const auto& bar : ReadBars(node)) {
        for (const std::string& word : bar) {
            if (!reader.Read(word)) node.Fail("'{}' is not a note", word);
        }
        const float found = reader.time - static_cast<float>(number++ * beats);
        // The tolerance is for lengths such as thirds of a beat, which do not add up exactly. By
        // now number has been raised, so the message counts bars from 1.
        if (std::abs(found - beats) > kInstant) node.Fail("bar {} has {} beats, not {}", number, found, beats);
    }
    return reader.notes;
}

std::vector<Chord> ReadChords(const Node& node, int beats) {
    std::vector<Chord> chords;
    float barStart = 0;
    for (const auto& bar : ReadBars(node)) {
        for (size_t i = 0; i < bar.size(); ++i) {
            // Three chords in a bar of 4 beats start at 0, 1.33 and 2.67. Starts come out in
            // rising order, which the search in ChordAt needs.
            const auto chord = ParseChord(bar[i], barStart + static_cast<float>(beats * i) / bar.size());
            if (!chord) node.Fail("'{}' is not a chord", bar[i]);
            chords.push_back(*chord);
        }
        barStart += beats;
    }
    return chords;
}

const Chord& ChordAt(const std::vector<Chord>& chords, float time) {
    // A time that rounding has left just short of a change already gets the new chord. The list
    // must not be empty, and the result points into it.
    const auto next = std::ranges::upper_bound(chords, time + kInstant, {}, &Chord::start);
    return next == chords.begin() ? *next : *std::prev(next);
}

}
