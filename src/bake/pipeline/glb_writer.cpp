/*
 * Builds a glTF model in memory from the game's model and returns it as the bytes of a binary
 * file. The constructor works in a fixed order: it first measures the frames of still meshes and
 * the spans of texture coordinates, on which materials, meshes and nodes depend, then adds each
 * kind of part. Binary arrays go through StoreBytes into one buffer, and accessors are numbered as
 * they are stored. Parts keep the order of the source lists, so the source's indices serve in the
 * file unchanged. Finish then serialises the result and hands it to PackMeshopt.
 */
#include "bake/pipeline/glb_writer.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "bake/pipeline/glb_columns.h"
#include "bake/pipeline/glb_packing.h"

namespace bake::inline pipeline {
namespace {

using tinygltf::Value;

/// Baked light is stored as the square root of its share of this, which spends a byte's steps where the eye sees them.
constexpr float kLightRange = 4;
constexpr Vec3 kMirror{-1, 1, 1};
// In x, y, z, w order, as rotation keys are multiplied by it: a mirror in X keeps a turn about X
// and reverses turns about Y and Z.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
constexpr const char* kQuantization = "KHR_mesh_quantization";
constexpr const char* kUnlit = "KHR_materials_unlit";
constexpr const char* kTextureTransform = "KHR_texture_transform";

/// A still mesh's positions are whole fractions of `extent` from its `centre`, in the file's space, and the nodes that
/// show it scale them back. The game undoes that on reading, so its meshes and objects stay in metres.
struct PositionFrame {
    Vec3 centre{0};
    float extent = 1;
};

/// A textured material's coordinates are whole fractions of the span that its surfaces use, which the material's
/// texture transform stretches back.
struct UvSpan {
    Vec2 offset{0};
    Vec2 scale{1};
};

constexpr int ComponentType(float) {
    return TINYGLTF_COMPONENT_TYPE_FLOAT;
}
template <std::integral T>
constexpr int ComponentType(T) {
    if (std::is_signed_v<T>) return sizeof(T) == 1 ? TINYGLTF_COMPONENT_TYPE_BYTE : TINYGLTF_COMPONENT_TYPE_SHORT;
    if (sizeof(T) == 1) return TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return sizeof(T) == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

template <class Item, class Convert>
auto Converted(const std::vector<Item>& items, Convert convert) {
    std::vector<decltype(convert(items[0]))> converted(items.size());
    std::ranges::transform(items, converted.begin(), convert);
    return converted;
}

template <int N>
std::vector<double> Numbers(glm::vec<N, float> vector) {
    return {&vector[0], &vector[0] + N};
}

/// From the game's quaternion to the file's, which is mirrored in X.
Quat MirroredTurn(Quat turn) {
    return {turn.w, turn.x, -turn.y, -turn.z};
}

template <class T>
T Fraction(float value) {
    // The signed range is symmetric: for int8_t, -1 gives -127 and -128 is never used, so 0 stays
    // exactly 0. A half in uint16_t is 32767.5 steps, rounded to 32768. What lies outside the
    // range is clamped to its end, so callers must scale their values first or accept the loss.
    constexpr float kSteps = std::numeric_limits<T>::max();
    const float least = std::is_signed_v<T> ? -1 : 0;
    return static_cast<T>(std::round(std::clamp(value, least, 1.0f) * kSteps));
}

/// Items of `N` numbers each as whole fractions, each item padded to a multiple of four bytes as vertices must be.
/// Only positions need their bounds.
template <class T, int N, class Item>
Column FractionColumn(std::string name, const std::vector<Item>& items, int type, auto part) {
    // Three int16_t take 6 bytes and are padded to 8, three int8_t are padded from 3 to 4, and two
    // uint16_t fill 4 as they are. The resize below zeroes the padding.
    constexpr size_t kWidth = (N * sizeof(T) + 3) / 4 * 4;
    Column column{
        .name = std::move(name), .component = ComponentType(T{}), .type = type, .normalized = true, .width = kWidth};
    column.bytes.resize(items.size() * kWidth);
    // Bounds are kept in the stored steps, not in fractions, because glTF compares them with the
    // raw integers even in a normalized accessor. Both start reversed so that the first item sets
    // them.
    std::vector<double> least(N, std::numeric_limits<T>::max());
    std::vector<double> most(N, std::numeric_limits<T>::lowest());
    for (size_t i = 0; i < items.size(); ++i) {
        for (int n = 0; n < N; ++n) {
            const T value = Fraction<T>(part(items[i], n));
            std::memcpy(&column.bytes[i * kWidth + n * sizeof(T)], &value, sizeof(T));
            least[n] = std::min<double>(least[n], value);
            most[n] = std::max<double>(most[n], value);
        }
    }
    if (column.name == "POSITION") {
        column.min = std::move(least);
        column.max = std::move(most);
    }
    return column;
}

/// Items stored as they are.
template <class Item>
Column PlainColumn(std::string name, const std::vector<Item>& items, int component, int type) {
    Column column{.name = std::move(name), .component = component, .type = type, .width = sizeof(Item)};
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    column.bytes.assign(bytes, bytes + items.size() * sizeof(Item));
    return column;
}

/// Positions in floats, with the bounds that the standard asks for.
Column VectorColumn(std::string name, const std::vector<Vec3>& vectors) {
    Bounds bounds;
    for (const Vec3& vector : vectors) {
        if (!IsFinite(vector)) throw std::runtime_error("a vertex is not a number");
        bounds.Add(vector);
    }
    Column column = PlainColumn(std::move(name), vectors, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
    column.min = Numbers(bounds.min);
    column.max = Numbers(bounds.max);
    return column;
}

/// Blend shapes' offsets, in fractions of a metre where they all fit, as the offsets of bodies and faces do.
Column OffsetColumn(std::string name, const std::vector<Vec3>& offsets, bool fine) {
    const auto fits = [](Vec3 offset) {
        return IsFinite(offset) && glm::all(glm::lessThanEqual(glm::abs(offset), Vec3(1)));
    };
    // One offset beyond 1 on any axis puts the whole column in floats, and so does one that is not
    // finite, which VectorColumn then refuses. Otherwise a step is 1/32767 when `fine`, about 0.03
    // mm for a position, and 1/127 when not.
    if (!std::ranges::all_of(offsets, fits)) return VectorColumn(std::move(name), offsets);
    const auto part = [](Vec3 offset, int n) { return offset[n]; };
    return fine ? FractionColumn<int16_t, 3>(std::move(name), offsets, TINYGLTF_TYPE_VEC3, part)
                : FractionColumn<int8_t, 3>(std::move(name), offsets, TINYGLTF_TYPE_VEC3, part);
}

/// Drawn over what is behind, in the order of its triangles.
bool IsBlended(const MaterialData& material) {
    return material.blend == MaterialData::Blend::Transparent || material.blend == MaterialData::Blend::Additive;
}

Vec3 Mirrored(Vec3 vector) {
    return vector * kMirror;
}

// Used once: the constructor fills `out` and Finish turns it into bytes. The lists that it
// measures beforehand are looked up by the source's mesh and material indices.
class GlbWriter {
public:
    GlbWriter(const ModelData& model, const std::string& asset) : folder(std::filesystem::path(asset).parent_path()) {
        out.asset.version = "2.0";
        out.asset.generator = "mirrow-bake";
        out.extensionsUsed = out.extensionsRequired = {kQuantization};
        out.buffers.emplace_back();
        out.scenes.emplace_back();
        out.defaultScene = 0;
        materials = model.materials;
        FramePositions(model);
        SpanUvs(model);
        for (int i = 0; i < std::ssize(model.materials); ++i) AddMaterial(model.materials[i], uvSpans[i]);
        for (int i = 0; i < std::ssize(model.meshes); ++i) AddMesh(model.meshes[i], positionFrames[i]);
        for (const NodeData& node : model.nodes) AddNode(node);
        for (const SkinData& skin : model.skins) AddSkin(skin);
        for (const ClipData& clip : model.clips) AddClip(clip);
        // A model of bare nodes stores no bytes, and glTF does not allow a buffer of length 0.
        if (out.buffers[0].data.empty()) out.buffers.clear();
    }

    std::string Finish() {
        tinygltf::TinyGLTF library;
        library.SetImageWriter(nullptr, nullptr);
        std::ostringstream stream;
        if (!library.WriteGltfSceneToStream(&out, stream, false, true)) throw std::runtime_error("bad model");
        return PackMeshopt(std::move(stream).str());
    }

private:
    // Sets the view's target, by which PackMeshopt later picks a codec. `Other` leaves it unset,
    // and the item size of keys and matrices is then found from their accessors.
    enum class Use { Other, Indices, Attribute };

    /// Only a mesh that never bends can take its frame from its nodes: a skin or a blend shape works in the mesh's own
    /// space. Its vertices, alike in every attribute but their place in a list, are then stored once.
    void FramePositions(const ModelData& model) {
        positionFrames.resize(model.meshes.size());
        for (int index = 0; index < std::ssize(model.meshes); ++index) {
            const MeshData& mesh = model.meshes[index];
            const auto bends = [](const SurfaceData& surface) {
                return !surface.joints.empty() || !surface.blendShapes.empty();
            };
            const auto skinned = [&](const NodeData& node) { return node.mesh == index && node.skin >= 0; };
            // One bending surface, or one node that skins the mesh, leaves the whole mesh without
            // a frame, because all its surfaces would share it.
            if (std::ranges::any_of(mesh.surfaces, bends) || std::ranges::any_of(model.nodes, skinned)) continue;
            Bounds bounds;
            for (const SurfaceData& surface : mesh.surfaces) {
                // Bounds are taken after mirroring, since the frame is in the file's space: x from
                // 1 to 5 becomes -5 to -1, with its centre at -3.
                for (const Vec3& position : surface.positions) bounds.Add(Mirrored(position));
            }
            if (bounds.IsEmpty() || !IsFinite(bounds.min) || !IsFinite(bounds.max)) continue;
            const Vec3 size = bounds.Size();
            // Half the longest side serves all three axes, so a node's scale is multiplied evenly.
            // A mesh of 4 by 2 by 1 gets an extent of 2: its x runs from -1 to 1, its y from -0.5
            // to 0.5. A mesh that is a single point has no size and takes 1, which avoids a
            // division by zero in Columns.
            const float extent = std::max({size.x, size.y, size.z}) / 2;
            positionFrames[index] = PositionFrame{bounds.Center(), extent > 0 ? extent : 1.0f};
        }
    }

    void SpanUvs(const ModelData& model) {
        uvSpans.resize(model.materials.size());
        std::vector<std::pair<Vec2, Vec2>> bounds(model.materials.size(), {Vec2(kInfinity), Vec2(-kInfinity)});
        for (const MeshData& mesh : model.meshes) {
            for (const SurfaceData& surface : mesh.surfaces) {
                if (surface.material < 0 || surface.material >= std::ssize(bounds)) continue;
                auto& [least, most] = bounds[surface.material];
                for (const Vec2& uv : surface.uvs) {
                    least = glm::min(least, uv);
                    most = glm::max(most, uv);
                }
            }
        }
        for (size_t material = 0; material < bounds.size(); ++material) {
            // A scene may give a bare material a texture of its own, so only a textured one knows what its
            // coordinates are for.
            const auto [least, most] = bounds[material];
            if (model.materials[material].texture.empty() || least.x > most.x) continue;
            if (!IsFinite(Vec3(least, 0)) || !IsFinite(Vec3(most, 0))) continue;
            const Vec2 span = most - least;
            // Coordinates from -2 to 6 give an offset of -2 and a scale of 8, so 2 is stored as a
            // half. Repeating textures, whose coordinates leave 0 to 1, thus fit unsigned
            // fractions. An axis on which all coordinates are equal gets a scale of 1, since
            // Columns divides by it.
            uvSpans[material] = UvSpan{least, Vec2(span.x > 0 ? span.x : 1, span.y > 0 ? span.y : 1)};
        }
    }

    int StoreBytes(const unsigned char* bytes, size_t length, size_t stride, Use use) {
        auto& data = out.buffers[0].data;
        // A view starts on a multiple of four, which suits every component type written here:
        // after 10 bytes the next starts at 12. The padding belongs to no view.
        data.resize((data.size() + 3) / 4 * 4);
        tinygltf::BufferView& view = out.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = length;
        if (use == Use::Indices) view.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        if (use == Use::Attribute) {
            view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
            view.byteStride = stride;
        }
        data.insert(data.end(), bytes, bytes + length);
        return static_cast<int>(out.bufferViews.size()) - 1;
    }

    /// Stores items made of `Component`s and returns their accessor.
    template <class Component, class Item>
    int Store(const std::vector<Item>& items, int type, Use use, bool normalized = false) {
        // The reference stays good while StoreBytes runs, because that grows the list of views and
        // not of accessors. The count is of items, so a caller that passes loose numbers for a
        // vector type must correct it, as AddTrack does.
        tinygltf::Accessor& accessor = out.accessors.emplace_back();
        accessor.bufferView = StoreBytes(reinterpret_cast<const unsigned char*>(items.data()),
                                         items.size() * sizeof(Item), sizeof(Item), use);
        accessor.componentType = ComponentType(Component{});
        accessor.normalized = normalized;
        accessor.count = items.size();
        accessor.type = type;
        return static_cast<int>(out.accessors.size()) - 1;
    }

    int StoreColumn(const Column& column) {
        tinygltf::Accessor& accessor = out.accessors.emplace_back();
        accessor.bufferView = StoreBytes(column.bytes.data(), column.bytes.size(), column.width, Use::Attribute);
        accessor.componentType = column.component;
        accessor.normalized = column.normalized;
        accessor.count = column.Count();
        accessor.type = column.type;
        accessor.minValues = column.min;
        accessor.maxValues = column.max;
        return static_cast<int>(out.accessors.size()) - 1;
    }

    int StoreIndices(std::vector<uint32_t> indices, size_t vertexCount) {
        // A mirror turns triangles inside out, so 0, 1, 2 is stored as 0, 2, 1 to keep the same
        // side in front.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // With 65535 vertices the highest index is 65534, which fits; one vertex more would need
        // 65535, which glTF reserves for restarting a primitive.
        if (vertexCount > std::numeric_limits<uint16_t>::max()) {
            return Store<uint32_t>(indices, TINYGLTF_TYPE_SCALAR, Use::Indices);
        }
        return Store<uint16_t>(std::vector<uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                               Use::Indices);
    }

    int TextureIndex(const std::string& texture) {
        // For an asset in `a/b`, the texture `a/d/e` becomes `../d/e.png`.
        const std::string uri = std::filesystem::path(texture + ".png").lexically_relative(folder).generic_string();
        const auto index = std::ranges::find(out.images, uri, &tinygltf::Image::uri) - out.images.begin();
        if (index == std::ssize(out.images)) {
            // Images and textures grow together, so one index serves for both, and a texture that
            // several materials share is listed once.
            out.images.emplace_back().uri = uri;
            out.textures.emplace_back().source = static_cast<int>(index);
        }
        return static_cast<int>(index);
    }

    /// A viewer that lacks a required extension would show the model wrongly, one that lacks another only plainly.
    void Declare(const char* extension, bool required) {
        if (std::ranges::count(out.extensionsUsed, extension) > 0) return;
        out.extensionsUsed.push_back(extension);
        if (required) out.extensionsRequired.push_back(extension);
    }

    void AddMaterial(const MaterialData& source, const std::optional<UvSpan>& uvSpan) {
        using enum MaterialData::Blend;
        tinygltf::Material& material = out.materials.emplace_back();
        material.name = source.name;
        material.doubleSided = source.twoSided;
        // Transparent and additive both become BLEND, as glTF has no additive mode; `additive` in
        // the extras below tells them apart.
        material.alphaMode = source.blend == Opaque ? "OPAQUE" : source.blend == Cutout ? "MASK" : "BLEND";
        auto& surface = material.pbrMetallicRoughness;
        surface.baseColorFactor = Numbers(Vec4(source.color.Linear(), source.color.a));
        surface.metallicFactor = 0;
        surface.roughnessFactor = 1 - source.gloss;
        if (!source.texture.empty()) surface.baseColorTexture.index = TextureIndex(source.texture);
        if (uvSpan) {
            surface.baseColorTexture.extensions[kTextureTransform] = Value(Value::Object{
                {"offset", Value(Converted(Numbers(uvSpan->offset), [](double n) { return Value(n); }))},
                {"scale", Value(Converted(Numbers(uvSpan->scale), [](double n) { return Value(n); }))},
            });
            Declare(kTextureTransform, true);
        }
        if (source.unlit) {
            material.extensions[kUnlit] = Value(Value::Object{});
            Declare(kUnlit, false);
        }
        material.emissiveFactor = Numbers(source.emission);
        material.extras = Value(Value::Object{
            {"gloss", Value(double{source.gloss})},
            {"rim", Value(double{source.rim})},
            {"additive", Value(source.blend == Additive)},
            {"texture", Value(source.texture)},
        });
    }

    void AddMesh(const MeshData& source, const std::optional<PositionFrame>& frame) {
        tinygltf::Mesh mesh;
        mesh.name = source.name;
        for (const SurfaceData& surface : source.surfaces) {
            if (!surface.indices.empty()) mesh.primitives.push_back(MakePrimitive(surface, frame));
        }
        // A surface without triangles is dropped, but a mesh with none left throws: leaving it out
        // would shift the index of those after it, by which nodes refer to them.
        if (mesh.primitives.empty()) throw std::runtime_error(fmt::format("the mesh '{}' is empty", source.name));
        Value::Object extras;
        if (!source.blendShapeNames.empty()) {
            const auto names = Converted(source.blendShapeNames, [](const std::string& name) { return Value(name); });
            extras["targetNames"] = Value(names);
        }
        if (frame) {
            extras["positionFrame"] = Value(Value::Object{
                {"centre", Value(Converted(Numbers(frame->centre), [](double n) { return Value(n); }))},
                {"extent", Value(double{frame->extent})},
            });
        }
        if (!extras.empty()) mesh.extras = Value(std::move(extras));
        out.meshes.push_back(std::move(mesh));
    }

    std::vector<Column> Columns(const SurfaceData& surface, const std::optional<PositionFrame>& frame) const {
        // POSITION has to be the first column, because MakePrimitive counts the vertices by it.
        std::vector<Column> columns;
        if (frame) {
            const auto part = [&](Vec3 position, int n) {
                // With a centre of 3 and an extent of 2, a game x of -4 mirrors to 4 and gives (4
                // - 3) / 2 = 0.5, stored as 16384.
                return (Mirrored(position)[n] - frame->centre[n]) / frame->extent;
            };
            columns.push_back(FractionColumn<int16_t, 3>("POSITION", surface.positions, TINYGLTF_TYPE_VEC3, part));
        } else {
            columns.push_back(VectorColumn("POSITION", Converted(surface.positions, Mirrored)));
        }
        if (!surface.normals.empty()) {
            const auto part = [](Vec3 normal, int n) { return Mirrored(normal)[n]; };
            columns.push_back(FractionColumn<int8_t, 3>("NORMAL", surface.normals, TINYGLTF_TYPE_VEC3, part));
        }
        if (!surface.uvs.empty()) {
            const std::optional<UvSpan>& span =
                surface.material >= 0 && surface.material < std::ssize(uvSpans) ? uvSpans[surface.material] : kNoSpan;
            if (span) {
                const auto part = [&](Vec2 uv, int n) { return (uv[n] - span->offset[n]) / span->scale[n]; };
                columns.push_back(FractionColumn<uint16_t, 2>("TEXCOORD_0", surface.uvs, TINYGLTF_TYPE_VEC2, part));
            } else {
                columns.push_back(
                    PlainColumn("TEXCOORD_0", surface.uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2));
            }
        }
        // glTF takes a missing colour as white, so a column that is white throughout adds nothing
        // and is left out.
        if (std::ranges::any_of(surface.colors, [](Vec4 color) { return color != Vec4(1); })) {
            const auto part = [](Vec4 color, int n) { return color[n]; };
            // Places are most of what we ship, so theirs are the coarser colours.
            columns.push_back(surface.light.empty()
                                  ? FractionColumn<uint16_t, 4>("COLOR_0", surface.colors, TINYGLTF_TYPE_VEC4, part)
                                  : FractionColumn<uint8_t, 4>("COLOR_0", surface.colors, TINYGLTF_TYPE_VEC4, part));
        }
        if (!surface.light.empty()) {
            // A light of 1 gives sqrt(1 / 4) = 0.5, stored as 128 of 255; 4 gives 255 and anything
            // brighter is cut to that. A reader gets it back by squaring the fraction and
            // multiplying by the range. Negative light becomes 0, since it has no real root.
            const auto part = [](Vec3 light, int n) { return std::sqrt(std::max(light[n], 0.0f) / kLightRange); };
            columns.push_back(FractionColumn<uint8_t, 3>("_LIGHT", surface.light, TINYGLTF_TYPE_VEC3, part));
        }
        if (!surface.joints.empty()) {
            columns.push_back(
                PlainColumn("JOINTS_0", surface.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4));
            const auto part = [](Vec4 weights, int n) { return weights[n]; };
            columns.push_back(FractionColumn<uint16_t, 4>("WEIGHTS_0", surface.weights, TINYGLTF_TYPE_VEC4, part));
        }
        for (int shape = 0; shape < std::ssize(surface.blendShapes); ++shape) {
            const BlendShapeData& offsets = surface.blendShapes[shape];
            // An offset mirrors as a position does. `target` sends the column to its blend shape
            // in MakePrimitive instead of to the vertices' own attributes, which is needed as both
            // use the same names.
            columns.push_back(OffsetColumn("POSITION", Converted(offsets.positions, Mirrored), true));
            columns.back().target = shape;
            if (offsets.normals.empty()) continue;
            columns.push_back(OffsetColumn("NORMAL", Converted(offsets.normals, Mirrored), false));
            columns.back().target = shape;
        }
        return columns;
    }

    tinygltf::Primitive MakePrimitive(const SurfaceData& surface, const std::optional<PositionFrame>& frame) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = out.materials.empty() ? -1 : surface.material;
        std::vector<Column> columns = Columns(surface, frame);
        std::vector<uint32_t> indices = surface.indices;
        if (frame) {
            MergeAlikeVertices(columns, indices);
            // Blended triangles show through one another, so the order they are drawn in can be
            // seen and OrderForPacking has to be told.
            const bool blends = surface.material >= 0 && surface.material < std::ssize(materials) &&
                                IsBlended(materials[surface.material]);
            OrderForPacking(columns, indices, blends);
        }
        // The count is read after merging, when it may have fallen enough for 16-bit indices.
        primitive.indices = StoreIndices(std::move(indices), columns.front().Count());
        primitive.targets.resize(surface.blendShapes.size());
        for (const Column& column : columns) {
            auto& attributes = column.target < 0 ? primitive.attributes : primitive.targets[column.target];
            attributes[column.name] = StoreColumn(column);
        }
        return primitive;
    }

    void AddNode(const NodeData& source) {
        // A parent must come before its children in the list; `at` throws if it is not there yet.
        // The reference is used before the new node is added, because that may move the nodes and
        // leave it dangling.
        auto& siblings = source.parent < 0 ? out.scenes[0].nodes : out.nodes.at(source.parent).children;
        siblings.push_back(static_cast<int>(out.nodes.size()));
        tinygltf::Node& node = out.nodes.emplace_back();
        const Quat turn = MirroredTurn(source.rotation);
        Vec3 position = Mirrored(source.position);
        Vec3 scale = source.scale;
        if (source.mesh >= 0 && positionFrames.at(source.mesh)) {
            // The reader works this back in the same steps, so that a node that was not moved still is not.
            const PositionFrame& frame = *positionFrames[source.mesh];
            // A stored vertex q stands for centre + extent * q, so the node takes on the rest.
            // With scale 2, centre 3 and extent 2 along x, the translation grows by 6 and the
            // scale becomes 4: q = 0.5 lands at 6 + 4 * 0.5 = 8, just where the vertex 4 lands at
            // scale 2. The translation must be worked out first, while `scale` is still the
            // source's.
            position += turn * (scale * frame.centre);
            scale *= frame.extent;
        }
        node.name = source.name;
        node.mesh = source.mesh;
        node.skin = source.skin;
        node.translation = Numbers(position);
        node.rotation = Numbers(Vec4(turn.x, turn.y, turn.z, turn.w));
        node.scale = Numbers(scale);
    }

    void AddSkin(const SkinData& source) {
        const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
        // The mirror is its own inverse, so having it on both sides restates the same bind between
        // mirrored spaces: a shift of 1 along x becomes -1.
        const auto binds = Converted(source.inverseBinds, [&](const Mat4& bind) { return mirror * bind * mirror; });
        tinygltf::Skin& skin = out.skins.emplace_back();
        skin.joints = source.joints;
        skin.inverseBindMatrices = Store<float>(binds, TINYGLTF_TYPE_MAT4, Use::Other);
    }

    void AddClip(const ClipData& source) {
        tinygltf::Animation& clip = out.animations.emplace_back();
        clip.name = source.name;
        clip.extras = Value(Value::Object{{"loops", Value(source.loops)}});
        for (const TrackData& track : source.tracks) AddTrack(track, clip);
    }

    void AddTrack(const TrackData& track, tinygltf::Animation& clip) {
        struct Layout {
            const char* path;
            int type;
            size_t width;
            Vec4 mirror;
        };
        // The rows must stand in the order of TrackData::Property, whose value picks one, so a new
        // property there needs a row here in the same place.
        static constexpr Layout kLayouts[] = {{"translation", TINYGLTF_TYPE_VEC3, 3, {-1, 1, 1, 1}},
                                              {"rotation", TINYGLTF_TYPE_VEC4, 4, kMirrorRotation},
                                              {"scale", TINYGLTF_TYPE_VEC3, 3, Vec4(1)},
                                              {"weights", TINYGLTF_TYPE_SCALAR, 1, Vec4(1)}};
        const Layout& layout = kLayouts[static_cast<int>(track.property)];
        std::vector<float> values = track.values;
        // Values are a flat list, so the remainder tells the part: index 3 of a translation gives
        // 3 % 3 = 0, the x of the second key, and is negated.
        for (size_t i = 0; i < values.size(); ++i) values[i] *= layout.mirror[static_cast<int>(i % layout.width)];

        tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
        channel.sampler = static_cast<int>(clip.samplers.size());
        channel.target_node = track.node;
        channel.target_path = layout.path;
        tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
        sampler.input = TimesIndex(track.times);
        sampler.output = StoreKeys(values, track.property, layout.type);
        // Store counted single numbers: 30 of them in a translation are 10 keys. Weights have a
        // width of 1 and keep their count, since glTF wants one for each shape at each key.
        out.accessors[sampler.output].count /= layout.width;
    }

    /// Turns are parts of a unit quaternion and weights run from 0 to 1, so both keep in whole fractions; the
    /// standard allows nothing but floats for a place or a size.
    int StoreKeys(const std::vector<float>& values, TrackData::Property property, int type) {
        using enum TrackData::Property;
        // One value out of range keeps the whole track in floats, since a fraction would clamp it
        // and change the motion. In fractions a rotation key takes 8 bytes instead of 16.
        const auto within = [&](float least) {
            return std::ranges::all_of(values, [&](float value) { return value >= least && value <= 1; });
        };
        if (property == Rotation && within(-1)) {
            return Store<int16_t>(Converted(values, Fraction<int16_t>), type, Use::Other, true);
        }
        if (property == BlendShapes && within(0)) {
            return Store<uint16_t>(Converted(values, Fraction<uint16_t>), type, Use::Other, true);
        }
        return Store<float>(values, type, Use::Other);
    }

    /// Most tracks of a clip have their keys at the same times, which are stored once.
    int TimesIndex(const std::vector<float>& times) {
        // The exact list of times is the key, and the map outlives a clip, so clips share times
        // too. The 0 only holds the place until the accessor exists.
        const auto [entry, isNew] = timeAccessors.emplace(times, 0);
        if (isNew) {
            entry->second = Store<float>(times, TINYGLTF_TYPE_SCALAR, Use::Other);
            // glTF requires bounds on key times. The first and last serve because times must
            // ascend; `at` throws for a track without keys.
            out.accessors.back().minValues = {times.at(0)};
            out.accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    // Gives Columns something lasting to refer to when a surface has no valid material, so that
    // both sides of its choice have one type and nothing is copied.
    static inline const std::optional<UvSpan> kNoSpan;

    std::filesystem::path folder;
    std::vector<MaterialData> materials;
    tinygltf::Model out;
    // One entry for each mesh; an empty one means positions in floats and nodes whose scale is
    // left alone.
    std::vector<std::optional<PositionFrame>> positionFrames;
    std::vector<std::optional<UvSpan>> uvSpans;
    std::map<std::vector<float>, int> timeAccessors;
};

}

std::string ToGlb(const ModelData& model, const std::string& asset) {
    return GlbWriter(model, asset).Finish();
}

}
