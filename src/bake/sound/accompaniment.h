#pragma once

#include <array>

#include "bake/sound/notation.h"

namespace bake::inline sound {

/// The chords of a stretch of music.
struct Changes {
    std::vector<Chord> chords;
    int bars = 0;
    int beats = 4;

    float Length() const { return static_cast<float>(bars * beats); }
};

/// Three keys of a chord, from the lowest.
using Voicing = std::array<int, 3>;

/// The voicing of `chord` that is the shortest way from `previous` without straying far from `home`.
Voicing LeadVoices(const Voicing& previous, const Chord& chord, int home);
/// Plays a pattern of chord and bass steps over the changes, round the key `home`.
std::vector<Note> Accompany(const Node& pattern, const Changes& changes, int home);
/// A second voice under a melody, on notes of the chord.
std::vector<Note> Harmonise(std::vector<Note> melody, const Changes& changes);
/// One bar of a drum pattern, from the beat `start`.
std::vector<Note> Drum(const Node& pattern, float start, int beats);

}
