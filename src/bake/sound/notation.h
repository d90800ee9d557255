#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/prelude.h"
#include "engine/core/node.h"

/// The written forms of notes and chords. Time counts quarter notes; a key is a MIDI number, 60 being middle C.
namespace bake::inline sound {

inline constexpr int kOctave = 12;

struct Note {
    float start = 0;
    float length = 0;
    int key = 0;
    /// How hard it is played, against the dynamics of the moment.
    float stress = 1;
};

struct Chord {
    float start = 0;
    /// As semitones above C.
    int root = 0;
    int bass = 0;
    /// Above the root: the root itself, the third, the fifth, and any sixth or seventh.
    std::vector<int> intervals;

    bool Holds(int key) const;
};

/// The words of each bar of a text whose bars are parted by `|`.
std::vector<std::vector<std::string>> ReadBars(const Node& node);
/// A note's name and octave, such as "F#4".
int ReadKey(const Node& node);
/// Notes such as "B4:8 D5 G5:4.' r:8 _:2". Each bar must be `beats` long.
std::vector<Note> ReadMelody(const Node& node, int beats);
/// Chords such as "G | Am7 D7/F#"; those of a bar share it equally.
std::vector<Chord> ReadChords(const Node& node, int beats);
/// The chord that sounds at a moment; the first or last, outside them all.
const Chord& ChordAt(const std::vector<Chord>& chords, float time);

}
