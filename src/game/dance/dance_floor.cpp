/*
 * Builds a square grid of lamps at the start and recolours it each frame from two values, the
 * count of pulses and the fading flash. Pulse changes both, and OnFrame turns them into a pattern,
 * a shift of colours and a brightness.
 */
#include "game/dance/dance_floor.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline dance {
namespace {

constexpr int kPulsesInPattern = 8;
constexpr float kFlashSeconds = 0.4f;
constexpr Color kUnlit = Color::Hex(0x2A1F4A);
/// How bright the lamps are at rest and at a pulse: every other band, and the bands between.
constexpr Vec2 kStrongGlow{0.75f, 1};
constexpr Vec2 kWeakGlow{0.35f, 0.6f};

/// Each numbers the bands of equal colour: a chequer of diamonds, squares, stripes, and a star.
constexpr std::array<int (*)(int, int), 4> kPatterns{
    [](int x, int z) { return std::abs(x) + std::abs(z); },
    [](int x, int z) { return std::max(std::abs(x), std::abs(z)); },
    [](int x, int z) { return std::abs(x + z); },
    [](int x, int z) { return std::min(std::abs(x), std::abs(z)); },
};

}

void DanceFloor::Describe(Type<DanceFloor>& type) {
    type.Field("tile", &DanceFloor::tile)
        .Field("reach", &DanceFloor::reach)
        .Field("spacing", &DanceFloor::spacing)
        .Field("colors", &DanceFloor::colors)
        .Field("pulses", &DanceFloor::pulses)
        .Method("Pulse", &DanceFloor::Pulse);
}

void DanceFloor::OnStart() {
    // A reach of 4 gives 9 by 9 lamps, from -4 to 4 on both axes.
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            const Ref lamp = Instantiate(tile, {&Owner(), Owner().ToWorld(Vec3(x, 0, z) * spacing)});
            lamps.push_back({lamp->Get<MeshRenderer>(), {x, z}});
        }
    }
}

void DanceFloor::Pulse() {
    ++pulses;
    flash = 1;
}

void DanceFloor::OnFrame() {
    // Without colours, the remainder below would divide by zero.
    if (colors.empty()) return;
    // Pulse 17 gives 17 / 8 = 2, the stripes; after 32 pulses the patterns begin again.
    const auto bandOf = kPatterns[pulses / kPulsesInPattern % kPatterns.size()];
    for (const Lamp& lamp : lamps) {
        // The count moves each band on by one. Lamp (1, -2) is in diamond band 3; after 2 pulses
        // it counts as 5, which is odd and glows weakly, and of four colours it takes number 1.
        const int band = bandOf(lamp.place.x, lamp.place.y) + pulses;
        const Vec2 glow = band % 2 == 0 ? kStrongGlow : kWeakGlow;
        lamp.renderer->material.color = Lerp(kUnlit, colors[band % colors.size()], Lerp(glow.x, glow.y, flash));
    }
    flash = MoveTowards(flash, 0, Time().delta / kFlashSeconds);
}

}
