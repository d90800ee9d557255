/*
 * Flies the earned stars into their sockets one after another. Award launches a FlyIn for each at
 * a steady beat without waiting for it to end, so one star may still wobble while the next is in
 * the air.
 */
#include "game/cat/hud/victory_stars.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"

namespace game::inline cat {
namespace {

constexpr float kFirstStarAfter = 0.75f;
constexpr float kStarEvery = 0.5f;
constexpr float kFlight = 0.4f;
constexpr float kWobble = 0.45f;
/// Where each star starts from its socket, and how it starts.
constexpr std::array<Vec2, 3> kStarts{{{-420, 60}, {0, 260}, {420, 60}}};
constexpr float kArcHeight = 90;
constexpr float kStartScale = 3.2f;
constexpr float kStartRoll = 250;
/// The three chimes make a major chord.
constexpr std::array kPitches{1.0f, 1.26f, 1.5f};

}

void VictoryStars::Socket::Describe(Type<Socket>& type) {
    type.Field("star", &Socket::star).Field("sparks", &Socket::sparks);
}

void VictoryStars::Describe(Type<VictoryStars>& type) {
    type.Field("sockets", &VictoryStars::sockets).Field("finale", &VictoryStars::finale);
}

// The count must not exceed the number of sockets, since FlyIn looks its socket up with at().
Routine VictoryStars::Award(int count) {
    co_await Seconds(kFirstStarAfter);
    for (int index = 0; index < count; ++index) {
        Run(FlyIn(index));
        co_await Seconds(kStarEvery);
    }
    // Only a full set gets the finale. With three stars it comes at about 2.25 seconds, just after
    // the last lands at about 2.15.
    if (count == std::ssize(sockets)) finale->SetActive(true);
}

Routine VictoryStars::FlyIn(int index) {
    const Ref<Object> star = sockets.at(index).star;
    star->SetActive(true);
    for (float time = 0; time < kFlight; time += Time().delta) {
        const float progress = time / kFlight;
        // The share of the way still to go. Squaring makes the star speed up: at half the time,
        // 0.75 is left.
        const float left = 1 - progress * progress;
        // The sine is 0 at both ends, so the arc bends the path without moving its start or its
        // socket. It adds the full 90 when half the way is left.
        const Vec2 place = kStarts[index] * left + Vec2(0, kArcHeight * std::sin(kPi * left));
        star->SetLocal(Vec3(place, 0), AngleAxis(kStartRoll * left, kForward), Vec3(Lerp(1.0f, kStartScale, left)));
        star->Get<Widget>()->opacity = Clamp01(progress * 3);
        co_await NextFrame();
    }
    // The loop can end without drawing the last step, so the opacity is settled here and the place
    // by the first wobble.
    star->Get<Widget>()->opacity = 1;
    sockets[index].sparks->SetActive(true);
    Use<Audio>().PlayFlat("sounds/ui/star", 1, kPitches[index]);
    for (float left = 1; left > 0; left -= Time().delta / kWobble) {
        // Shrinks to about 0.79 on landing, then swells to about 1.08, and dies away as the square
        // of what is left.
        star->SetLocal(Vec3(0), kNoRotation, Vec3(1 - 0.3f * left * left * std::sin(3 * kPi * left)));
        co_await NextFrame();
    }
    // The last step drawn is short of 0, so the exact size is set at the end.
    star->SetLocalScale(Vec3(1));
}

}
