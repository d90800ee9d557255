#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

/// A model in memory, in the game's own space: what the baker makes and writes as glTF, and what the game reads back.
namespace engine::inline core {

struct MaterialData {
    enum class Blend { Opaque, Cutout, Transparent, Additive };

    std::string name;
    /// An asset path without its extension; empty for none. Multiplied with `color` and the vertices' colours.
    std::string texture;
    Color color;
    /// Light given off, in linear RGB, times the surface's colour.
    Vec3 emission{0};
    /// The strength of the highlight, from 0 (cloth) to 1 (glaze).
    float gloss = 0;
    /// The strength of the soft light along the outline.
    float rim = 0;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;

    bool operator==(const MaterialData&) const = default;
};

/// How far each vertex moves at a blend shape's full weight.
struct BlendShapeData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// Triangles of one material. Every vertex array is as long as `positions`, or empty. A triangle a, b, c faces along
/// cross(b - a, c - a), which makes it clockwise seen from the front.
struct SurfaceData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// From the top left of the texture.
    std::vector<Vec2> uvs;
    /// Linear RGB and alpha.
    std::vector<Vec4> colors;
    /// All the light that reaches a vertex but the sun's, in linear RGB. Only what never moves has it.
    std::vector<Vec3> light;
    /// Indices into the skin's `joints`, and their weights.
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    std::vector<BlendShapeData> blendShapes;
    std::vector<uint32_t> indices;
    int material = 0;
};

struct MeshData {
    std::string name;
    std::vector<SurfaceData> surfaces;
    /// One for each of every surface's `blendShapes`.
    std::vector<std::string> blendShapeNames;
};

/// A place in the model's hierarchy, which becomes an object in a scene. Parents come before their children.
struct NodeData {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
};

struct SkinData {
    /// The nodes that are its bones.
    std::vector<int> joints;
    std::vector<Mat4> inverseBinds;
};

/// The keys of one property of one node, interpolated linearly.
struct TrackData {
    enum class Property { Position, Rotation, Scale, BlendShapes };

    int node = 0;
    Property property = Property::Position;
    std::vector<float> times;
    /// For each key: x, y, z; a quaternion's x, y, z, w; or a weight from 0 to 1 for each blend shape of the mesh.
    std::vector<float> values;
};

struct ClipData {
    std::string name;
    bool loops = false;
    std::vector<TrackData> tracks;
};

struct ModelData {
    std::vector<MaterialData> materials;
    std::vector<MeshData> meshes;
    std::vector<NodeData> nodes;
    std::vector<SkinData> skins;
    std::vector<ClipData> clips;
};

}
