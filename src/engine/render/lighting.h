#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"

namespace engine::inline render {

/// A scene's sun, ambient light, fog and sky. The one enabled last holds; with none, there is soft light and no sun.
class Lighting : public Component, public Atmosphere {
public:
    static void Describe(Type<Lighting>& type);
    /// The one that holds, if any is running.
    static Lighting* Current();

    /// The sun's shadows cover what is static within this many metres of this object, along the ground.
    float shadowRange = 40;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A light that may move and change, such as a fire. It casts no shadows, and only the few nearest are drawn.
class PointLight : public Component {
public:
    static void Describe(Type<PointLight>& type);

    /// In linear RGB, at this moment.
    Vec3 Light() const;

    Color color;
    float intensity = 1;
    float range = 3;
    /// How much of the intensity comes and goes, as a flame's does.
    float flicker = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
