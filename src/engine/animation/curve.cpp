#include "engine/animation/curve.h"

namespace engine::inline animation {
namespace {

float Bounce(float t) {
    // Four arcs of one parabola, each half as long as the one before, but for the first, which is only its fall.
    constexpr float kLandings[] = {1.0f, 2.0f, 2.5f, 2.75f};
    const float time = t * kLandings[3];
    float start = -kLandings[0];
    for (const float landing : kLandings) {
        if (time <= landing) return 1 - (time - start) * (landing - time);
        start = landing;
    }
    return 1;
}

/// The speed with which a spline passes a key. It sets out from rest and comes to rest.
Vec4 Tangent(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return Vec4(0);
    return (keys[index + 1].value - keys[index - 1].value) / (keys[index + 1].time - keys[index - 1].time);
}

}

float Ease(Easing easing, float t) {
    constexpr float kOvershoot = 1.7f;
    constexpr float kWobbles = 3;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::Step: return t < 1 ? 0 : 1;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut:
        case Easing::Spline: return t * t * (3 - 2 * t);
        case Easing::Back: return 1 - left * left * (left - kOvershoot * t);
        case Easing::Bounce: return Bounce(t);
        case Easing::Elastic: return 1 - left * left * left * std::cos(t * kWobbles * 2 * kPi);
    }
    return t;
}

Vec4 Curve::At(float time) const {
    if (keys.empty()) return Vec4(0);
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 value = glm::mix(from.value, to.value, Ease(to.easing, t));
    if (to.easing != Easing::Spline) return value;
    return value + span * t * (1 - t) * (Tangent(keys, next - 1) * (1 - t) - Tangent(keys, next) * t);
}

}
