#pragma once

#include "bake/sound/wave.h"

namespace bake::inline sound {

/// How loud the loudest moment of an effect is, unless its recipe says otherwise, and how loud music is on average.
inline constexpr float kEffectLoudness = -17;
inline constexpr float kMusicLoudness = -24;

/// The loudness of the loudest tenth of a second, in decibels below full scale, with deep bass counting for less.
float PeakLoudness(const Wave& wave);
/// The same, averaged over all but the silences.
float MeanLoudness(const Wave& wave);

/// The echoes of a room that take `seconds` to die away, as two channels that are that much longer than `dry`.
Wave Reverberate(const Samples& dry, float seconds);
/// Takes out any offset, and rumble too deep to hear.
void RemoveRumble(Wave& wave);
/// Eases the volume down round any peak that would come near full scale.
void Limit(Wave& wave);
/// Cuts off the silent end, and fades both ends so that neither clicks.
void Trim(Wave& wave);
/// Shortens `samples` to `length` by fading what lies beyond it into the start, so that it repeats without a seam.
void CloseLoop(Samples& samples, size_t length);

}
