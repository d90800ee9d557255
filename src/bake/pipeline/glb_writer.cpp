#include "bake/pipeline/glb_writer.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <filesystem>
#include <sstream>

namespace bake::inline pipeline {
namespace {

using tinygltf::Value;

/// Baked light is stored as the square root of its share of this, which spends a byte's steps where the eye sees them.
constexpr float kLightRange = 4;
constexpr Vec3 kMirror{-1, 1, 1};
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
constexpr const char* kQuantization = "KHR_mesh_quantization";
constexpr const char* kUnlit = "KHR_materials_unlit";

constexpr int ComponentType(float) {
    return TINYGLTF_COMPONENT_TYPE_FLOAT;
}
template <std::integral T>
constexpr int ComponentType(T) {
    if (std::is_signed_v<T>) return TINYGLTF_COMPONENT_TYPE_BYTE;
    if (sizeof(T) == 1) return TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return sizeof(T) == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

template <class Item, class Convert>
auto Converted(const std::vector<Item>& items, Convert convert) {
    std::vector<decltype(convert(items[0]))> converted(items.size());
    std::ranges::transform(items, converted.begin(), convert);
    return converted;
}

/// Fractions as whole numbers over the full range of `T`.
template <class T>
glm::vec<4, T> Quantized(Vec4 value) {
    const float least = std::is_signed_v<T> ? -1 : 0;
    return glm::round(glm::clamp(value, least, 1.0f) * static_cast<float>(std::numeric_limits<T>::max()));
}

template <int N>
std::vector<double> Numbers(glm::vec<N, float> vector) {
    return {&vector[0], &vector[0] + N};
}

Vec3 Mirrored(Vec3 vector) {
    return vector * kMirror;
}

class GlbWriter {
public:
    GlbWriter(const ModelData& model, const std::string& asset) : folder(std::filesystem::path(asset).parent_path()) {
        out.asset.version = "2.0";
        out.asset.generator = "mirrow-bake";
        out.extensionsUsed = out.extensionsRequired = {kQuantization};
        out.buffers.emplace_back();
        out.scenes.emplace_back();
        out.defaultScene = 0;
        for (const MaterialData& material : model.materials) AddMaterial(material);
        for (const MeshData& mesh : model.meshes) AddMesh(mesh);
        for (const NodeData& node : model.nodes) AddNode(node);
        for (const SkinData& skin : model.skins) AddSkin(skin);
        for (const ClipData& clip : model.clips) AddClip(clip);
        if (out.buffers[0].data.empty()) out.buffers.clear();
    }

    std::string Finish() {
        tinygltf::TinyGLTF library;
        library.SetImageWriter(nullptr, nullptr);
        std::ostringstream stream;
        if (!library.WriteGltfSceneToStream(&out, stream, false, true)) throw std::runtime_error("bad model");
        return std::move(stream).str();
    }

private:
    enum class Use { Other, Indices, Attribute, Fractions };

    /// Stores items made of `Component`s and returns their accessor. An item may be padded beyond what `type` needs.
    template <class Component, class Item>
    int Store(const std::vector<Item>& items, int type, Use use) {
        auto& data = out.buffers[0].data;
        data.resize((data.size() + 3) / 4 * 4);
        tinygltf::BufferView& view = out.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(Item);
        if (use == Use::Indices) view.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        if (use == Use::Attribute || use == Use::Fractions) {
            view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
            view.byteStride = sizeof(Item);
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = out.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(out.bufferViews.size()) - 1;
        accessor.componentType = ComponentType(Component{});
        accessor.normalized = use == Use::Fractions;
        accessor.count = items.size();
        accessor.type = type;
        return static_cast<int>(out.accessors.size()) - 1;
    }

    template <class T>
    int StoreFractions(const std::vector<Vec4>& values, int type) {
        return Store<T>(Converted(values, Quantized<T>), type, Use::Fractions);
    }

    int StoreVectors(const std::vector<Vec3>& vectors) {
        const std::vector<Vec3> mirrored = Converted(vectors, Mirrored);
        Bounds bounds;
        for (const Vec3& vector : mirrored) {
            if (!IsFinite(vector)) throw std::runtime_error("a vertex is not a number");
            bounds.Add(vector);
        }
        const int index = Store<float>(mirrored, TINYGLTF_TYPE_VEC3, Use::Attribute);
        out.accessors[index].minValues = Numbers(bounds.min);
        out.accessors[index].maxValues = Numbers(bounds.max);
        return index;
    }

    int StoreIndices(const SurfaceData& surface) {
        std::vector<uint32_t> indices = surface.indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        if (surface.positions.size() > std::numeric_limits<uint16_t>::max()) {
            return Store<uint32_t>(indices, TINYGLTF_TYPE_SCALAR, Use::Indices);
        }
        return Store<uint16_t>(std::vector<uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                               Use::Indices);
    }

    int TextureIndex(const std::string& texture) {
        const std::string uri = std::filesystem::path(texture + ".png").lexically_relative(folder).generic_string();
        const auto index = std::ranges::find(out.images, uri, &tinygltf::Image::uri) - out.images.begin();
        if (index == std::ssize(out.images)) {
            out.images.emplace_back().uri = uri;
            out.textures.emplace_back().source = static_cast<int>(index);
        }
        return static_cast<int>(index);
    }

    void AddMaterial(const MaterialData& source) {
        using enum MaterialData::Blend;
        tinygltf::Material& material = out.materials.emplace_back();
        material.name = source.name;
        material.doubleSided = source.twoSided;
        material.alphaMode = source.blend == Opaque ? "OPAQUE" : source.blend == Cutout ? "MASK" : "BLEND";
        auto& surface = material.pbrMetallicRoughness;
        surface.baseColorFactor = Numbers(Vec4(source.color.Linear(), source.color.a));
        surface.metallicFactor = 0;
        surface.roughnessFactor = 1 - source.gloss;
        if (!source.texture.empty()) surface.baseColorTexture.index = TextureIndex(source.texture);
        if (source.unlit) {
            material.extensions[kUnlit] = Value(Value::Object{});
            out.extensionsUsed = {kQuantization, kUnlit};
        }
        material.emissiveFactor = Numbers(source.emission);
        material.extras = Value(Value::Object{
            {"gloss", Value(double{source.gloss})},
            {"rim", Value(double{source.rim})},
            {"additive", Value(source.blend == Additive)},
            {"texture", Value(source.texture)},
        });
    }

    void AddMesh(const MeshData& source) {
        tinygltf::Mesh mesh;
        mesh.name = source.name;
        for (const SurfaceData& surface : source.surfaces) {
            if (!surface.indices.empty()) mesh.primitives.push_back(MakePrimitive(surface));
        }
        if (mesh.primitives.empty()) throw std::runtime_error(fmt::format("the mesh '{}' is empty", source.name));
        if (!source.blendShapeNames.empty()) {
            const auto names = Converted(source.blendShapeNames, [](const std::string& name) { return Value(name); });
            mesh.extras = Value(Value::Object{{"targetNames", Value(names)}});
        }
        out.meshes.push_back(std::move(mesh));
    }

    tinygltf::Primitive MakePrimitive(const SurfaceData& surface) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = out.materials.empty() ? -1 : surface.material;
        primitive.indices = StoreIndices(surface);
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = StoreVectors(surface.positions);
        if (!surface.normals.empty()) {
            const auto pad = [](Vec3 normal) { return Vec4(Mirrored(normal), 0); };
            attributes["NORMAL"] = StoreFractions<int8_t>(Converted(surface.normals, pad), TINYGLTF_TYPE_VEC3);
        }
        if (!surface.uvs.empty()) {
            attributes["TEXCOORD_0"] = Store<float>(surface.uvs, TINYGLTF_TYPE_VEC2, Use::Attribute);
        }
        if (std::ranges::any_of(surface.colors, [](Vec4 color) { return color != Vec4(1); })) {
            // Places are most of what we ship, so theirs are the coarser colours.
            attributes["COLOR_0"] = surface.light.empty() ? StoreFractions<uint16_t>(surface.colors, TINYGLTF_TYPE_VEC4)
                                                          : StoreFractions<uint8_t>(surface.colors, TINYGLTF_TYPE_VEC4);
        }
        if (!surface.light.empty()) {
            const auto pack = [](Vec3 light) { return Vec4(glm::sqrt(glm::max(light, 0.0f) / kLightRange), 0); };
            attributes["_LIGHT"] = StoreFractions<uint8_t>(Converted(surface.light, pack), TINYGLTF_TYPE_VEC3);
        }
        if (!surface.joints.empty()) {
            attributes["JOINTS_0"] = Store<uint8_t>(surface.joints, TINYGLTF_TYPE_VEC4, Use::Attribute);
            attributes["WEIGHTS_0"] = StoreFractions<uint16_t>(surface.weights, TINYGLTF_TYPE_VEC4);
        }
        for (const BlendShapeData& shape : surface.blendShapes) {
            auto& target = primitive.targets.emplace_back();
            target["POSITION"] = StoreVectors(shape.positions);
            if (!shape.normals.empty()) target["NORMAL"] = StoreVectors(shape.normals);
        }
        return primitive;
    }

    void AddNode(const NodeData& source) {
        auto& siblings = source.parent < 0 ? out.scenes[0].nodes : out.nodes.at(source.parent).children;
        siblings.push_back(static_cast<int>(out.nodes.size()));
        tinygltf::Node& node = out.nodes.emplace_back();
        const Quat turn = source.rotation;
        node.name = source.name;
        node.mesh = source.mesh;
        node.skin = source.skin;
        node.translation = Numbers(Mirrored(source.position));
        node.rotation = Numbers(Vec4(turn.x, turn.y, turn.z, turn.w) * kMirrorRotation);
        node.scale = Numbers(source.scale);
    }

    void AddSkin(const SkinData& source) {
        const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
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
        static constexpr Layout kLayouts[] = {{"translation", TINYGLTF_TYPE_VEC3, 3, {-1, 1, 1, 1}},
                                              {"rotation", TINYGLTF_TYPE_VEC4, 4, kMirrorRotation},
                                              {"scale", TINYGLTF_TYPE_VEC3, 3, Vec4(1)},
                                              {"weights", TINYGLTF_TYPE_SCALAR, 1, Vec4(1)}};
        const Layout& layout = kLayouts[static_cast<int>(track.property)];
        std::vector<float> values = track.values;
        for (size_t i = 0; i < values.size(); ++i) values[i] *= layout.mirror[static_cast<int>(i % layout.width)];

        tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
        channel.sampler = static_cast<int>(clip.samplers.size());
        channel.target_node = track.node;
        channel.target_path = layout.path;
        tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
        sampler.input = TimesIndex(track.times);
        sampler.output = Store<float>(values, layout.type, Use::Other);
        out.accessors[sampler.output].count /= layout.width;
    }

    /// Most tracks of a clip have their keys at the same times, which are stored once.
    int TimesIndex(const std::vector<float>& times) {
        const auto [entry, isNew] = timeAccessors.emplace(times, 0);
        if (isNew) {
            entry->second = Store<float>(times, TINYGLTF_TYPE_SCALAR, Use::Other);
            out.accessors.back().minValues = {times.at(0)};
            out.accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    std::filesystem::path folder;
    tinygltf::Model out;
    std::map<std::vector<float>, int> timeAccessors;
};

}

std::string ToGlb(const ModelData& model, const std::string& asset) {
    return GlbWriter(model, asset).Finish();
}

}
