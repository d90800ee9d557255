/*
 * Reads the recipe of an effect and renders takes of it by laying repeated, slightly varied layers
 * into one channel and mastering the sum. All chance in a take comes from a single Random handed
 * through the layers, so the same seed gives the same take, and one more or one less draw changes
 * everything after it.
 */
#include "bake/sound/effect.h"

#include "bake/sound/mastering.h"

namespace bake::inline sound {
namespace {

void AddLayer(Samples& mix, const Layer& layer, float tuning, float stretch, Random& random) {
    constexpr float kWeakestGrain = 0.25f;
    // At least 1, so that a layer that sounds once does not divide by 0.
    const float gaps = static_cast<float>(std::max(1, layer.count - 1));
    for (int repeat = 0; repeat < layer.count; ++repeat) {
        const float slip = repeat > 0 ? random.Float(-layer.scatter, layer.scatter) : 0;
        const float progress = Clamp01((repeat + slip) / gaps);
        // The first and last repeats stay in place and those between are moved. With `over` 1 and
        // `rush` 0.5, the middle one of three falls at 0.5 * 1.25 = 0.625, leaving gaps of 0.625
        // and 0.375.
        const float time = layer.at + layer.over * progress * (1 + layer.rush * (1 - progress));
        // A scatter of 0 gives full strength, and 1 anything from a quarter up.
        const float luck = Lerp(1.0f, random.Float(kWeakestGrain, 1), layer.scatter);
        const float detuning = std::exp2(random.Float(-layer.spread, layer.spread));
        MixIn(mix, Synthesise(layer, tuning * detuning, stretch, random), ToFrames(time * stretch),
              layer.gain * luck * std::pow(layer.fade, progress));
    }
}

}

Effect Effect::Read(const Node& node) {
    node.AllowOnly({"layers", "takes", "vary", "level", "room", "loop"});
    Effect effect;
    for (const Node& layer : node["layers"].RequireList()) effect.layers.push_back(Layer::Read(layer));
    effect.takes = node.Get("takes", effect.takes);
    effect.vary = node.Get("vary", effect.vary);
    effect.level = node.Get("level", effect.level);
    effect.room = node.Get("room", effect.room);
    effect.loop = node.Get("loop", effect.loop);
    if (effect.layers.empty() || effect.takes < 1) node.Fail("an effect needs a layer and a take");
    return effect;
}

Wave Effect::Render(uint64_t seed) const {
    constexpr float kRoomSeconds = 0.4f;
    Random random(seed);
    const float tuning = 1 + random.Float(-vary, vary);
    const float stretch = 1 + random.Float(-vary, vary);
    Wave wave(1);
    Samples& mix = wave[0];
    for (const Layer& layer : layers) AddLayer(mix, layer, tuning, stretch, random);
    if (room > 0) MixIn(mix, Reverberate(mix, kRoomSeconds)[0], 0, room);
    RemoveRumble(wave);
    // A loop keeps its silence, since trimming would shift the place where CloseLoop joins it.
    if (loop == 0) Trim(wave);
    Amplify(wave, FromDecibels(kEffectLoudness + level - PeakLoudness(wave)));
    if (loop > 0) CloseLoop(mix, ToFrames(loop));
    Limit(wave);
    return wave;
}

}
