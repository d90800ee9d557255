#include "bake/places/light_meter.h"

namespace bake::inline places {
namespace {

constexpr int kOcclusionRays = 80;
constexpr float kOcclusionReach = 0.8f;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kGoldenRatio = 0.618034f;
constexpr float kLift = 0.003f;
/// A buried corner gets about the shade of the crease where its face comes out, so it bleeds neither light nor dark.
constexpr float kBuriedOcclusion = 0.6f;

/// Shade is deepened on what faces up, so that things rest on their shadows.
constexpr float kFloorContrast = 1.3f;
/// There, what is very near counts for more, which puts a dark spot round a chair's leg.
constexpr float kContactReach = 0.2f;
constexpr float kContactWeight = 1;

constexpr int kWindowRays = 16;
constexpr int kLampRays = 8;
/// Added to the distance squared, which keeps the light finite near its source.
constexpr float kWindowSoftness = 1.5f;
constexpr float kLampSoftness = 0.25f;
/// A lamp shines from a ball of this radius, in which nothing casts a shadow.
constexpr float kLampRadius = 0.22f;
/// Taken off every source, so that it fades to nothing and need not be traced from afar.
constexpr float kFaintest = 0.006f;

Vec3 Faded(Vec3 color, float strength) {
    return color * std::max(strength - kFaintest / std::max({color.r, color.g, color.b}), 0.0f);
}

}

Ambience Ambience::Read(const Node& node) {
    node.AllowOnly({"towardsSun", "sky", "ground", "fill", "shade"});
    const Ambience usual;
    return {glm::normalize(node.Get("towardsSun", usual.towardsSun)), node.Get("sky", usual.sky),
            node.Get("ground", usual.ground), node.Get("fill", usual.fill), node.Get("shade", usual.shade)};
}

LightMeter::LightMeter(const Tracer& tracer, const Ambience& ambience, std::vector<LightSource> lights)
    : tracer(tracer), ambience(ambience), lights(std::move(lights)) {
    for (int i = 0; i < kOcclusionRays; ++i) {
        const float slant = std::sqrt(0.97f * (i + 0.5f) / kOcclusionRays), angle = i * kGoldenAngle;
        fan.emplace_back(slant * std::cos(angle), slant * std::sin(angle), std::sqrt(1 - slant * slant));
    }
}

Vec3 LightMeter::At(Vec3 point, Vec3 normal) const {
    // A little upwards too, or the foot of a skirting board would see under the floor as often as over it.
    const Vec3 from = point + (normal + kUp / 3.0f) * kLift;
    const Vec3 towardsFill = Normalized(ambience.towardsSun * Vec3(-0.6f, 0.6f, -1));
    const float wrapped = 0.52f + 0.36f * glm::dot(normal, towardsFill);
    Vec3 light = Lerp(ambience.ground, ambience.sky, normal.y * 0.5f + 0.5f) + ambience.fill * wrapped;
    const float contrast = 1 + kFloorContrast * std::max(normal.y, 0.0f);
    light *= Lerp(ambience.shade, Vec3(1), std::pow(Openness(from, normal), contrast));
    for (const LightSource& source : lights) {
        light += source.facing == Vec3(0) ? FromLamp(source, from, normal) : FromWindow(source, from, normal);
    }
    return light;
}

float LightMeter::Openness(Vec3 from, Vec3 normal) const {
    const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
    const Mat3 frame(side, glm::cross(normal, side), normal);
    float occlusion = 0;
    for (const Vec3& ray : fan) {
        const auto hit = tracer.Cast(from, frame * ray, kOcclusionReach);
        if (!hit) continue;
        const float depth = hit->distance / kOcclusionReach;
        const float contact = std::max(normal.y, 0.0f) * kContactWeight * InverseLerp(kContactReach, 0, hit->distance);
        occlusion += hit->fromInside ? kBuriedOcclusion : 1 - depth * depth + contact;
    }
    return Clamp01(1 - occlusion / kOcclusionRays);
}

Vec3 LightMeter::FromWindow(const LightSource& window, Vec3 from, Vec3 normal) const {
    Vec3 light(0);
    for (int i = 0; i < kWindowRays; ++i) {
        const Vec2 spot = Vec2((i + 0.5f) / kWindowRays, glm::fract(i * kGoldenRatio + 0.3f)) - 0.5f;
        const Vec3 offset = window.center + window.across * spot.x + window.upward * spot.y - from;
        const float distance = glm::length(offset);
        const Vec3 way = offset / distance;
        const float received = glm::dot(normal, way), sent = -glm::dot(window.facing, way);
        if (!(received > 0 && sent > 0)) continue;
        const Vec3 share = Faded(window.color, received * sent / (distance * distance + kWindowSoftness));
        if (share != Vec3(0) && !tracer.IsBlocked(from, way, distance)) light += share;
    }
    return light / static_cast<float>(kWindowRays);
}

Vec3 LightMeter::FromLamp(const LightSource& lamp, Vec3 from, Vec3 normal) const {
    const Vec3 offset = lamp.center - from;
    const float received = std::max(0.25f + 0.75f * glm::dot(normal, Normalized(offset)), 0.0f);
    const Vec3 light = Faded(lamp.color, received / (glm::dot(offset, offset) + kLampSoftness));
    if (light == Vec3(0)) return light;
    int seen = 0;
    for (int i = 0; i < kLampRays; ++i) {
        const Vec3 cubeCorner = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
        const Vec3 ray = offset + cubeCorner * kLampRadius;
        const float reach = glm::length(ray) - kLampRadius;
        seen += reach <= 0 || !tracer.IsBlocked(from, glm::normalize(ray), reach);
    }
    return light * (static_cast<float>(seen) / kLampRays);
}

}
