#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine::inline render {

class Texture;
struct SpriteVertex;

/// Throws sprites along its object's +Y, at its object's scale. Pairs of numbers are ranges to draw from.
class Particles : public Component {
public:
    enum class Shape { Sphere, Box, Disc };

    struct Burst {
        static void Describe(Type<Burst>& type);

        float time = 0;
        int count = 10;
    };

    static void Describe(Type<Particles>& type);

    /// These reach the emitters below it too. `Play` starts from the beginning; after `Stop`, what is in the air
    /// lives on.
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return playing; }
    size_t Count() const { return live.size(); }

    /// Round what is in the air.
    const Bounds& WorldBounds() const { return bounds; }
    /// Two triangles for each of a `share` of the particles, facing a camera with these axes.
    void AppendQuads(const Mat4& eye, float share, std::vector<SpriteVertex>& vertices) const;

    Asset<Texture> texture;
    /// Particles a second.
    float rate = 0;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color tint;
        /// From 0 to 1: what makes it differ from the others.
        float lot;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Advance(float seconds);
    void EmitDue(float seconds);
    Particle Make();
    float Draw(Vec2 range) { return chance.Float(range.x, range.y); }
    /// Half of its width and of its height, as directions in the world.
    std::pair<Vec3, Vec3> AxesOf(const Particle& particle, const Mat4& eye) const;

    bool playOnStart = true;
    bool loop = true;
    /// It begins as if it had long been playing.
    bool prewarm = false;
    /// Its object goes once it has played and the last particle has died.
    bool destroyWhenDone = false;
    float duration = 1;
    std::vector<Burst> bursts;

    Shape shape = Shape::Sphere;
    /// From the centre of the shape to its sides.
    Vec3 extent{0};
    /// Degrees away from +Y.
    Vec2 spread{0};
    Vec2 speed{0};
    Vec2 life{1};
    Vec2 size{0.1f};
    /// Degrees, and degrees a second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// Downwards, in metres a second squared.
    float gravity = 0;
    float drag = 0;
    /// How fast it drifts from side to side.
    float sway = 0;

    /// Each particle takes one of these.
    std::vector<Color> palette;
    /// Both are spread evenly over a particle's life.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float glow = 0;
    /// It is drawn out along this many seconds of its path.
    float stretch = 0;
    /// Turns a second about its own axis, as a scrap of paper makes.
    float tumble = 0;
    /// It lies level instead of facing the camera.
    bool flat = false;

    bool playing = false;
    float time = 0;
    float owed = 0;
    Random chance;
    std::vector<Particle> live;
    Bounds bounds;
};

constexpr auto EnumNames(Particles::Shape) {
    return std::array{"sphere", "box", "disc"};
}

}
