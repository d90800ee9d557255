/*
 * Reads the layers of an effect from their recipes and works out the values of glides. Layer::Read
 * settles the source first, because struck modes supply a length that the later keys may replace,
 * and checks the ranges once everything is read.
 */
#include "bake/sound/layer.h"

#include <glm/gtx/spline.hpp>

namespace bake::inline sound {
namespace {

Filter::Pass ReadPass(const Node& node) {
    if (node.Text() == "low") return Filter::Pass::Low;
    if (node.Text() == "band") return Filter::Pass::Band;
    if (node.Text() == "high") return Filter::Pass::High;
    node.Fail("a noise is low, band or high");
}

void ReadSource(const Node& node, Layer& layer) {
    // The first of modes, noise, voice and tone that is present decides the source.
    if (const Node* modes = node.Find("modes")) {
        layer.source = Layer::Source::Modes;
        Decode(*modes, layer.modes);
        // The mode that rings longest sets the length, unless the recipe gives one.
        for (const Vec3& mode : layer.modes) layer.length = std::max(layer.length, mode.z);
    } else if (const Node* noise = node.Find("noise")) {
        layer.source = Layer::Source::Noise;
        layer.pass = ReadPass(*noise);
    } else if (const Node* voice = node.Find("voice")) {
        layer.source = Layer::Source::Voice;
        Decode(*voice, layer.formants);
    } else if (const Node* tone = node.Find("tone")) {
        // Tone is the default source, so only the harmonics need setting.
        Decode(*tone, layer.harmonics);
    } else {
        node.Fail("a layer needs modes, noise, tone or voice");
    }
}

}

float Glide::At(float progress) const {
    const int last = static_cast<int>(points.size()) - 1;
    const float place = Clamp01(progress) * last;
    const int index = static_cast<int>(place);
    // Beyond either end the outermost point is repeated, so the curve passes through all its
    // points and a single one gives a constant. For 100, 200, 400 a progress of 0.25 lies halfway
    // between the first two and gives 137.5.
    const auto point = [&](int offset) { return Vec2(points[std::clamp(index + offset, 0, last)]); };
    // The curve can swing past its points, so it is kept from going below 0.
    return std::max(0.0f, glm::catmullRom(point(-1), point(0), point(1), point(2), place - index).x);
}

void Decode(const Node& node, Glide& glide) {
    glide.points = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (glide.points.empty()) node.Fail("expected at least one number");
}

Layer Layer::Read(const Node& node) {
    constexpr float kSharpAttack = 0.0006f;
    node.AllowOnly({"modes",  "noise",   "tone",    "voice",   "q",     "breath", "rough",    "pitch",
                    "wander", "vibrato", "tremolo", "length",  "decay", "attack", "envelope", "gain",
                    "at",     "count",   "over",    "scatter", "rush",  "fade",   "spread"});
    Layer layer;
    ReadSource(node, layer);
    layer.pitch = node["pitch"].As<Glide>();
    layer.envelope = node.Get("envelope", Glide{{1}});
    layer.decays = node.Has("decay");
    // With a decay present, `length` is not looked at. The fallback is what ReadSource left: the
    // longest mode, or 0, which is refused below.
    layer.length = node.Get(layer.decays ? "decay" : "length", layer.length);
    layer.attack = node.Get("attack", kSharpAttack);
    // The fallback is the field's own default, so a key that is left out changes nothing.
    const auto read = [&](std::string_view name, auto& value) { value = node.Get(name, value); };
    read("q", layer.q);
    read("breath", layer.breath);
    read("rough", layer.rough);
    read("wander", layer.wander);
    read("vibrato", layer.vibrato);
    read("tremolo", layer.tremolo);
    read("gain", layer.gain);
    read("at", layer.at);
    read("count", layer.count);
    read("over", layer.over);
    read("scatter", layer.scatter);
    read("rush", layer.rush);
    read("fade", layer.fade);
    read("spread", layer.spread);
    if (layer.length <= 0) node.Fail("a layer needs a length or a decay");
    if (layer.q <= 0 || layer.attack <= 0 || layer.fade <= 0) node.Fail("q, attack and fade must be above 0");
    return layer;
}

}
