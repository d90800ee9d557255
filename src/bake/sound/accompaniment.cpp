/*
 * Turns written patterns and chord changes into notes, with times in beats. Accompany works in
 * stages: the words of a pattern become timed steps, steps held over a chord change are cut there,
 * and each piece then becomes a strum, a single voice, a bass note or silence. The voicing is
 * carried from chord to chord, so the steps have to be taken in order of time. Harmonise and Drum
 * stand apart from this and need only a melody or one bar of steps.
 */
#include "bake/sound/accompaniment.h"

#include <utility>

namespace bake::inline sound {
namespace {

// The floor for roots and fifths. A note that leads into the next chord may lie up to two keys
// below it.
constexpr int kLowestBass = 34;
constexpr float kSoft = 0.78f;

/// The lowest key from `floor` up that has the name `name`.
int KeyFrom(int floor, int name) {
    // The remainder is taken twice because % keeps the sign of a negative number. For floor 34 and
    // name 0, -34 % 12 is -10, then 2, which gives key 36.
    return floor + ((name - floor) % kOctave + kOctave) % kOctave;
}

/// One word of a pattern, with the holds that follow it.
struct Step {
    char sign = 0;
    float start = 0;
    float end = 0;
};

// The words of a bar share its beats evenly, so 8 words in 4 beats last half a beat each. A
// pattern shorter than the changes starts again from its first bar.
std::vector<Step> ReadSteps(const Node& pattern, const Changes& changes) {
    const auto bars = ReadBars(pattern);
    std::vector<Step> steps;
    for (int bar = 0; bar < changes.bars; ++bar) {
        const auto& words = bars[bar % bars.size()];
        const float length = static_cast<float>(changes.beats) / words.size();
        float time = static_cast<float>(bar * changes.beats);
        for (const std::string& word : words) {
            if (word.size() != 1 || word.find_first_of("Xx1234RTFA-.") != 0) pattern.Fail("'{}' is not a step", word);
            // A hold lengthens the step before it, even across a bar line. One at the very start
            // has nothing to lengthen and becomes a step of its own, which Accompany leaves
            // silent.
            if (word != "-" || steps.empty()) steps.push_back({word[0], time});
            time += length;
            steps.back().end = time;
        }
    }
    return steps;
}

/// What is held into a new chord is played again in that chord.
std::vector<Step> SplitAtChanges(const std::vector<Step>& steps, const Changes& changes) {
    // A change closer than this to either end of a step does not cut it. With a chord at beat 2, a
    // step from 0 to 4 becomes 0 to 2 and 2 to 4, while one from 1.5 to 2.5 stays whole.
    constexpr float kShortest = 0.75f;
    std::vector<Step> split;
    for (const Step& step : steps) {
        split.push_back(step);
        for (const Chord& chord : changes.chords) {
            if (chord.start < step.start + kShortest || chord.start > step.end - kShortest) continue;
            // Each cut shortens the piece added last, so the chords have to be in order of time.
            split.back().end = chord.start;
            split.push_back({step.sign, chord.start, step.end});
        }
    }
    return split;
}

// Starts are compared exactly, which works for steps cut by SplitAtChanges because they take over
// the chord's own start.
int BassKey(const Step& step, const Changes& changes) {
    const Chord& chord = ChordAt(changes.chords, step.start);
    const int bass = KeyFrom(kLowestBass, chord.bass);
    // Whatever the pattern says, a new chord is announced by its own bass note.
    if (step.sign == 'R' || step.start == chord.start) return bass;
    if (step.sign == 'T') return KeyFrom(bass, chord.root + chord.intervals[1]);
    // The step's end tells which chord it leads into.
    const Chord& next = ChordAt(changes.chords, step.end);
    if (step.sign == 'A' && next.bass != chord.bass) {
        const int goal = KeyFrom(kLowestBass, next.bass);
        // Steps into the next bass from the closest key that the present chord holds, trying a
        // semitone on either side before a whole tone. If none fits, the step falls through to the
        // chord's third note, as F does.
        for (const int offset : {-1, 1, 2, -2}) {
            if (chord.Holds(goal + offset)) return goal + offset;
        }
    }
    return KeyFrom(kLowestBass, chord.root + chord.intervals[2]);
}

int DrumKey(const Node& drum) {
    // The numbers are the percussion keys of General MIDI.
    constexpr std::pair<std::string_view, int> kDrums[] = {
        {"kick", 36},       {"rim", 37},        {"snare", 38},      {"pedal", 44},     {"crash", 49}, {"ride", 51},
        {"tambourine", 54}, {"high_bongo", 60}, {"high_conga", 63}, {"low_conga", 64}, {"block", 76}, {"triangle", 81},
        {"shaker", 82},     {"clap", 39},       {"hat", 42},        {"open_hat", 46},
    };
    for (const auto& [name, key] : kDrums) {
        if (name == drum.Key()) return key;
    }
    drum.Fail("there is no drum '{}'", drum.Key());
}

}

Voicing LeadVoices(const Voicing& previous, const Chord& chord, int home) {
    // Of four notes the root is left out, since the bass has it.
    const auto* intervals = &chord.intervals[chord.intervals.size() - previous.size()];
    Voicing best{};
    int bestCost = std::numeric_limits<int>::max();
    // Each floor gives the three notes in another inversion or octave. The cost adds up how far
    // the voices move and how far the middle one lies from `home`. From {56, 60, 64} with home 60,
    // a chord of names 5, 9 and 0 becomes {57, 60, 65} at a cost of 2. On a tie the lower floor
    // stays.
    for (int floor = home - kOctave; floor <= home; ++floor) {
        Voicing voicing;
        for (size_t i = 0; i < voicing.size(); ++i) voicing[i] = KeyFrom(floor, chord.root + intervals[i]);
        std::ranges::sort(voicing);
        int cost = std::abs(voicing[1] - home);
        for (size_t i = 0; i < voicing.size(); ++i) cost += std::abs(voicing[i] - previous[i]);
        if (cost < bestCost) std::tie(best, bestCost) = std::pair(voicing, cost);
    }
    return best;
}

std::vector<Note> Accompany(const Node& pattern, const Changes& changes, int home) {
    constexpr float kStrum = 0.018f;
    std::vector<Note> notes;
    Voicing voicing{home - 4, home, home + 4};
    const Chord* voiced = nullptr;
    for (const Step& step : SplitAtChanges(ReadSteps(pattern, changes), changes)) {
        const Chord& chord = ChordAt(changes.chords, step.start);
        // Chords are told apart by address, so the voicing stays put for as long as the steps fall
        // in the same entry of the changes.
        if (std::exchange(voiced, &chord) != &chord) voicing = LeadVoices(voicing, chord, home);
        const float length = step.end - step.start;
        if (step.sign == 'X' || step.sign == 'x') {
            for (size_t i = 0; i < voicing.size(); ++i) {
                // Each voice enters a little after the one below and is shorter by as much, so
                // that all end together.
                notes.push_back(
                    {step.start + kStrum * i, length - kStrum * i, voicing[i], step.sign == 'X' ? 1 : kSoft});
            }
        } else if (std::isdigit(step.sign)) {
            const size_t voice = step.sign - '1';
            // There are three voices, so 4 plays the lowest of them an octave up.
            notes.push_back({step.start, length, voice < voicing.size() ? voicing[voice] : voicing[0] + kOctave});
        } else if (std::isalpha(step.sign)) {
            notes.push_back({step.start, length, BassKey(step, changes)});
        }
    }
    return notes;
}

// Each note drops three semitones and then on to the next key in the chord: over names 0, 4 and 7,
// key 67 gives 64, and 65 goes by way of 62 to 60. The chord must hold at least one name, or the
// search would not end.
std::vector<Note> Harmonise(std::vector<Note> melody, const Changes& changes) {
    constexpr int kMinorThird = 3;
    for (Note& note : melody) {
        const Chord& chord = ChordAt(changes.chords, note.start);
        note.key -= kMinorThird;
        while (!chord.Holds(note.key)) --note.key;
        note.stress *= kSoft;
    }
    return melody;
}

std::vector<Note> Drum(const Node& pattern, float start, int beats) {
    constexpr float kGhost = 0.62f;
    std::vector<Note> notes;
    for (const Node& drum : pattern.RequireMap()) {
        const std::string& steps = drum.Text();
        if (steps.find_first_not_of("xo.") != steps.npos) drum.Fail("a drum's steps are x, o and .");
        // The steps divide the beats evenly, whatever their number: 8 in 4 beats are half a beat
        // apart. An empty text gives no notes.
        const float length = static_cast<float>(beats) / steps.size();
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] != '.')
                notes.push_back({start + length * i, length, DrumKey(drum), steps[i] == 'x' ? 1 : kGhost});
        }
    }
    return notes;
}

}
