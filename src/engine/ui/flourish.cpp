#include "engine/ui/flourish.h"

#include <glm/gtx/easing.hpp>

#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {
namespace {

/// It is never quite clear, so that a modal widget blocks from its first frame.
constexpr float kFaintest = 0.01f;
/// The part of the time in which it fades in.
constexpr float kFadeShare = 0.5f;

}

void PopIn::Describe(Type<PopIn>& type) {
    type.Field("delay", &PopIn::delay)
        .Field("seconds", &PopIn::seconds)
        .Field("from", &PopIn::from)
        .Field("slide", &PopIn::slide)
        .Method("Play", &PopIn::Play);
}

void PopIn::Play() {
    elapsed = 0;
    Show(0);
}

void PopIn::OnLateFrame() {
    if (elapsed > delay + seconds) return;
    elapsed += Time().realDelta;
    Show(InverseLerp(delay, delay + seconds, elapsed));
}

void PopIn::Show(float progress) {
    const float sprung = progress < 1 ? glm::backEaseOut(progress) : 1;
    Owner().SetLocalScale(Vec3(glm::mix(from, 1.0f, sprung)));
    if (slide != Vec2(0)) Owner().SetLocalPosition(Vec3(slide * (1 - sprung), 0));
    if (Widget* widget = Get<Widget>()) widget->opacity = std::clamp(progress / kFadeShare, kFaintest, 1.0f);
}

void Sway::Describe(Type<Sway>& type) {
    type.Field("period", &Sway::period)
        .Field("phase", &Sway::phase)
        .Field("bob", &Sway::bob)
        .Field("pulse", &Sway::pulse)
        .Field("rock", &Sway::rock)
        .Field("spin", &Sway::spin);
}

void Sway::OnLateFrame() {
    const double now = Time().realNow;
    const auto wave = static_cast<float>(std::sin((now / period + phase) * 2 * kPi));
    const float roll = rock * wave + static_cast<float>(std::fmod(spin * now, 360));
    if (bob != Vec2(0)) Owner().SetLocalPosition(Vec3(bob * wave, 0));
    if (pulse != 0) Owner().SetLocalScale(Vec3(1 + pulse * wave));
    if (rock != 0 || spin != 0) Owner().SetLocalRotation(AngleAxis(roll, kForward));
}

void Slideshow::Describe(Type<Slideshow>& type) {
    type.Field("seconds", &Slideshow::seconds);
}

void Slideshow::OnFrame() {
    elapsed += Time().realDelta;
    const int count = Owner().ChildCount();
    const auto turn = static_cast<int>(elapsed / seconds);
    for (int index = 0; index < count; ++index) Owner().Child(index).SetActive(index == turn % count);
}

}
