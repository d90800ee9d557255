#pragma once

namespace engine::inline render {

/// What a frame may cost. A level sets all of it, and the game may then turn single knobs.
struct Quality {
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 5;

    /// Levels outside the range count as the nearest one inside it.
    static Quality AtLevel(int level);

    int level;
    /// The side of the sun's map of what never moves, and how often it is read for a pixel: 1 or 4.
    int shadowMapSize;
    int shadowTaps;
    /// Things that move cast shadows in the sun this far from the camera, in metres; at 0, not at all.
    float shadowDistance;
    /// Higher keeps detail and small things further away.
    float lodBias;
    bool highlights;
    /// Whether textures fade from one size to the next.
    bool trilinear;
    /// The share of particles that is drawn.
    float particles;
    /// The world is drawn at this share of the screen's width and height, and then stretched to fill it; the
    /// interface is always drawn sharp.
    float renderScale;
    /// Whether the stair-steps along the edges of what the world shows are smoothed away once it is drawn, before the
    /// interface. Only at full scale.
    bool smoothEdges;
    /// How many times the textures of meshes are halved. It goes by the device's memory, so levels leave it alone.
    int textureLimit = 0;
};

}
