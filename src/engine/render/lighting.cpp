/*
 * Keeps the stage's lists of running lights up to date. Lights add themselves when enabled and
 * take themselves out when disabled; `Lighting::Current` reads the end of its list, and
 * `PointLight::Light` works out a lamp's colour afresh on each call.
 */
#include "engine/render/lighting.h"

#include "engine/render/stage.h"
#include "engine/scene/type.h"

namespace engine::inline render {

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("sunDirection", &Lighting::sunDirection)
        .Field("sunLight", &Lighting::sunLight)
        .Field("skyLight", &Lighting::skyLight)
        .Field("groundLight", &Lighting::groundLight)
        .Field("keyLight", &Lighting::keyLight)
        .Field("shadowTint", &Lighting::shadowTint)
        .Field("shadowRange", &Lighting::shadowRange)
        .Field("fog", &Lighting::fog)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd)
        .Field("zenith", &Lighting::zenith)
        .Field("horizon", &Lighting::horizon)
        .Field("clouds", &Lighting::clouds)
        .Field("cloudColor", &Lighting::cloudColor);
}

// The list is in order of enabling, so when the last one is disabled the one enabled before it
// holds again. Null if none is.
Lighting* Lighting::Current() {
    const auto& lightings = Use<Stage>().lightings;
    return lightings.empty() ? nullptr : lightings.back();
}

void Lighting::OnEnable() {
    Use<Stage>().lightings.push_back(this);
}

void Lighting::OnDisable() {
    std::erase(Use<Stage>().lightings, this);
}

void PointLight::Describe(Type<PointLight>& type) {
    type.Field("color", &PointLight::color)
        .Field("intensity", &PointLight::intensity)
        .Field("range", &PointLight::range)
        .Field("flicker", &PointLight::flicker);
}

Vec3 PointLight::Light() const {
    // Two waves that never fall into step, and differ from lamp to lamp.
    const double phase = Time().now + Owner().Position().x;
    // The product stays within -1 and 1, so a flicker of 0.2 moves the light between 0.8 and 1.2
    // times its intensity.
    const auto waver = static_cast<float>(std::sin(phase * 11) * std::sin(phase * 6.7));
    return color.Linear() * intensity * (1 + flicker * waver);
}

void PointLight::OnEnable() {
    Use<Stage>().lamps.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Use<Stage>().lamps, this);
}

}
