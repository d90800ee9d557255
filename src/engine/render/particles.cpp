/*
 * Simulates sprites and turns them into triangles. Once a frame `OnLateFrame` calls `Advance`,
 * which moves and ages the live particles, removes the dead, has `EmitDue` add new ones and then
 * measures the bounds. `AppendQuads` reads the result without changing it. Particles are kept in
 * world space, so those in the air do not follow the object when it moves.
 */
#include "engine/render/particles.h"

#include "engine/render/frame.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace engine::inline render {
namespace {

constexpr size_t kMostParticles = 1500;
constexpr float kPrewarmStep = 0.05f;
constexpr float kSwayRate = 3;

template <class T>
T Along(const std::vector<T>& keys, float fraction, T fallback) {
    if (keys.empty()) return fallback;
    // With three keys, a fraction of 0.75 gives place 1.5, halfway between keys 1 and 2. At
    // fraction 1 the place is the last key itself, so the next one has to be held to the list's
    // end.
    const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], glm::fract(place));
}

Vec3 PointIn(Particles::Shape shape, Random& chance) {
    switch (shape) {
        case Particles::Shape::Box: return {chance.Float(-1, 1), chance.Float(-1, 1), chance.Float(-1, 1)};
        case Particles::Shape::Disc: {
            const Vec3 outwards = AngleAxis(chance.Float(0, 360), kUp) * kForward;
            // Area grows with the square of the radius; without the root, points would crowd the
            // centre. The sphere below takes a cube root for its volume.
            return outwards * std::sqrt(chance.Float());
        }
        default: {
            const Vec3 outwards = chance.Direction();
            return outwards * std::cbrt(chance.Float());
        }
    }
}

}

void Particles::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

void Particles::Describe(Type<Particles>& type) {
    type.Field("texture", &Particles::texture)
        .Field("rate", &Particles::rate)
        .Field("playOnStart", &Particles::playOnStart)
        .Field("loop", &Particles::loop)
        .Field("prewarm", &Particles::prewarm)
        .Field("destroyWhenDone", &Particles::destroyWhenDone)
        .Field("duration", &Particles::duration)
        .Field("bursts", &Particles::bursts)
        .Field("shape", &Particles::shape)
        .Field("extent", &Particles::extent)
        .Field("spread", &Particles::spread)
        .Field("speed", &Particles::speed)
        .Field("life", &Particles::life)
        .Field("size", &Particles::size)
        .Field("angle", &Particles::angle)
        .Field("spin", &Particles::spin)
        .Field("gravity", &Particles::gravity)
        .Field("drag", &Particles::drag)
        .Field("sway", &Particles::sway)
        .Field("palette", &Particles::palette)
        .Field("colorOverLife", &Particles::colorOverLife)
        .Field("sizeOverLife", &Particles::sizeOverLife)
        .Field("glow", &Particles::glow)
        .Field("stretch", &Particles::stretch)
        .Field("tumble", &Particles::tumble)
        .Field("flat", &Particles::flat)
        .Method("Play", &Particles::Play)
        .Method("Stop", &Particles::Stop);
}

void Particles::Play() {
    for (Particles* emitter : Owner().GetAllInChildren<Particles>()) emitter->Begin();
}

void Particles::Stop() {
    for (Particles* emitter : Owner().GetAllInChildren<Particles>()) emitter->playing = false;
}

void Particles::Clear() {
    for (Particles* emitter : Owner().GetAllInChildren<Particles>()) emitter->live.clear();
}

void Particles::OnEnable() {
    Use<Stage>().particles.push_back(this);
    chance = Random(Use<Stage>().chance.Next());
    if (playOnStart) Begin();
}

void Particles::OnDisable() {
    std::erase(Use<Stage>().particles, this);
    playing = false;
    live.clear();
}

// Leaves `live` alone, so playing again adds to what is still in the air.
void Particles::Begin() {
    playing = true;
    time = 0;
}

void Particles::OnLateFrame() {
    // This also spares an emitter with `destroyWhenDone` that has not been played yet, which would
    // otherwise be destroyed below.
    if (!playing && live.empty()) return;
    if (prewarm && playing && live.empty() && time == 0) {
        // Runs for the longest life, so that the air is as full as it gets: a life of up to 2
        // seconds takes about 40 steps.
        for (float warmed = 0; warmed < life.y; warmed += kPrewarmStep) Advance(kPrewarmStep);
    }
    Advance(Time().delta);
    if (destroyWhenDone && !playing && live.empty()) Owner().Destroy();
}

void Particles::Advance(float seconds) {
    const float scale = Owner().Scale().y;
    // Exponential, so two short steps slow a particle as much as one long step of the same total.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : live) {
        const float phase = particle.age * kSwayRate + particle.lot * 100;
        // The drift is added to the position but not to the velocity, so it neither builds up nor
        // is slowed by drag. `lot` keeps particles from swaying in step.
        const Vec3 drift = Vec3(std::sin(phase), 0, std::cos(phase * 0.8f)) * sway * scale;
        particle.velocity = particle.velocity * kept - kUp * gravity * scale * seconds;
        particle.position += (particle.velocity + drift) * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Before emitting, so that the dead make room under `kMostParticles` and newcomers are not
    // aged in the frame of their birth.
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.life; });
    if (playing) EmitDue(seconds);

    bounds = {};
    for (const Particle& particle : live)
        bounds.Add({particle.position - particle.size, particle.position + particle.size});
}

void Particles::EmitDue(float seconds) {
    // The fraction is carried over: at 30 a second and steps of 0.05, 1.5 are owed, so one is made
    // now and two in the next step.
    owed += rate * seconds;
    const int steady = static_cast<int>(owed);
    owed -= static_cast<float>(steady);
    int count = steady;
    // The start of the step counts and its end does not, so a burst on the border between two
    // steps goes off once.
    for (const Burst& burst : bursts) count += burst.time >= time && burst.time < time + seconds ? burst.count : 0;
    // Particles beyond the limit are dropped, not owed. The first `steady` are the stream's; the
    // rest are from bursts and stay where they were made.
    for (int made = 0; made < count && live.size() < kMostParticles; ++made) {
        Particle& particle = live.emplace_back(Make());
        // A stream's particles were born all through the frame, and would otherwise fly in clumps.
        if (made < steady) particle.position += particle.velocity * chance.Float(0, seconds);
    }

    time += seconds;
    if (time < duration) return;
    // Exactly 0, without the overshoot, or a burst at time 0 would be missed on the next round.
    time = 0;
    playing = loop;
}

Particles::Particle Particles::Make() {
    const float scale = Owner().Scale().y;
    const Vec3 heading = FromEuler({Draw(spread), chance.Float(0, 360), 0}) * kUp;
    return {
        .position = Owner().ToWorld(PointIn(shape, chance) * extent),
        .velocity = Owner().Rotation() * heading * Draw(speed) * scale,
        .age = 0,
        .life = Draw(life),
        .size = Draw(size) * scale,
        .angle = Draw(angle),
        .spin = Draw(spin),
        .tint = palette.empty() ? Color() : chance.Pick(palette),
        .lot = chance.Float(),
    };
}

std::pair<Vec3, Vec3> Particles::AxesOf(const Particle& particle, const Mat4& eye) const {
    const float half = particle.size * Along(sizeOverLife, particle.age / particle.life, 1.0f) / 2;
    const Vec3 right = flat ? kRight : Vec3(eye[0]);
    // Unless it lies flat, the sprite uses the camera's right and up, the first two columns of
    // `eye`.
    const Vec3 up = flat ? kForward : Vec3(eye[1]);
    const Vec2 path = Vec2(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up)) * stretch;
    const float radians = glm::radians(particle.angle);
    // A stretched particle points along its path as seen in the sprite's plane. One without
    // stretch, or moving straight at the camera, has no such direction and uses its angle, where 0
    // is upright and 90 points right.
    const Vec2 top = glm::length(path) > 1e-5f ? glm::normalize(path) : Vec2(std::sin(radians), std::cos(radians));
    // The width shrinks to nothing and turns negative, which mirrors the sprite as if its back
    // were showing.
    const float width = tumble > 0 ? std::cos((particle.age * tumble + particle.lot * 7) * 2 * kPi) : 1;
    // With a half size of 0.1 and a path of 0.4, the half height is 0.3, so the whole sprite is as
    // long as its size and path together.
    return {(right * top.y - up * top.x) * half * width, (right * top.x + up * top.y) * (half + glm::length(path) / 2)};
}

void Particles::AppendQuads(const Mat4& eye, float share, std::vector<SpriteVertex>& vertices) const {
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    /// Thinning out so few would show.
    constexpr size_t kFew = 12;
    for (const Particle& particle : live) {
        // `lot` stays the same for life, so a particle that is left out does not flicker in and
        // out.
        if (particle.lot > share && live.size() > kFew) continue;
        const Vec4 color = particle.tint.ToVec4() * Along(colorOverLife, particle.age / particle.life, {}).ToVec4();
        // Colour is multiplied by alpha here, while the alpha that is stored also shrinks with
        // `glow`: alpha 0.5 at glow 0.5 stores 0.25, and at glow 1 it stores 0.
        const auto packed = Bitmap::ToPixel(Color::FromVec4(Vec4(Vec3(color), 1 - glow) * color.a));
        const auto [across, up] = AxesOf(particle, eye);
        for (const Vec2& uv : kCorners) {
            vertices.push_back({particle.position + across * (uv.x * 2 - 1) + up * (1 - uv.y * 2), uv, packed});
        }
    }
}

}
