#pragma once

#include "engine/scene/component.h"

namespace engine::inline ui {

/// Each time its object is shown, fades its widget in and springs it into place.
class PopIn : public Component {
public:
    static void Describe(Type<PopIn>& type);

    /// Starts it again.
    void Play();

    float delay = 0;
    float seconds = 0.32f;
    /// The scale that it starts at.
    float from = 0.7f;
    /// How far from its place it starts.
    Vec2 slide{0};

private:
    void OnEnable() override { Play(); }
    void OnLateFrame() override;
    void Show(float progress);

    float elapsed = 0;
};

/// Keeps its object gently moving, to draw the eye. Each motion is left out at 0.
class Sway : public Component {
public:
    static void Describe(Type<Sway>& type);

private:
    void OnLateFrame() override;

    float period = 2;
    /// As a fraction of the period.
    float phase = 0;
    /// How far it floats, in units; swells, as a fraction; and rocks, in degrees.
    Vec2 bob{0};
    float pulse = 0;
    float rock = 0;
    /// Degrees a second, anticlockwise.
    float spin = 0;
};

/// Shows its object's children one at a time, in turn.
class Slideshow : public Component {
public:
    static void Describe(Type<Slideshow>& type);

private:
    void OnFrame() override;

    /// How long each is shown.
    float seconds = 4;
    float elapsed = 0;
};

}
