#pragma once

#include "bake/sound/notation.h"

namespace bake::inline sound {

/// One player of the band, with all that it plays. Here notes are timed in seconds, and their stress is final.
struct Player {
    std::string name;
    /// Its General MIDI instrument, or drum kit.
    int program = 0;
    bool drums = false;
    /// Its loudness against the others, in decibels.
    float level = 0;
    /// From -1, left, to 1, right.
    float pan = 0;
    /// Its share of the piece's reverberation.
    float reverb = 1;
    /// The octaves by which it moves what is written.
    int octave = 0;
    /// The key round which it voices chords.
    int home = 60;
    /// How many times its written length a note rings, as long as the chord stays.
    float ring = 1;
    std::vector<Note> notes;
};

/// A piece of music, written out in full from its themes, patterns and form.
struct Score {
    static Score Read(const Node& node);

    std::vector<Player> players;
    /// In seconds, with the time that the last notes have to ring.
    float length = 0;
    float reverb = 0.3f;
    /// For what is heard from a place in the world.
    bool mono = false;
};

}
