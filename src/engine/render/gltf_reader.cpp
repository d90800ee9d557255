/*
 * Turns a binary glTF file into the engine's ModelData. ReadGlb unpacks the bytes, has tinygltf
 * parse them and hands the result to a Reader, which converts materials, meshes, nodes, skins and
 * clips in that order, as later steps use the tables of earlier ones. The whole model is mirrored
 * in x on the way, so positions, normals, rotations, matrices, animation keys and triangle order
 * have to change together. Faults found in the content are thrown as logic errors and come out as
 * a ContentError that names the file.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>
#include <optional>

#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/render/glb_file.h"
#include "engine/render/packing.h"

namespace engine::inline render {
namespace {

using Attributes = std::map<std::string, int>;

// Flips x. Whatever has a direction or a place goes through this, and it turns triangles inside
// out, which Indices makes good.
constexpr Vec3 kMirror{-1, 1, 1};
/// For the x, y, z and w of a quaternion.
constexpr Vec4 kMirrorTurn{1, -1, -1, 1};

// The exception is a kind of `std::logic_error`, which ReadGlb catches and reports with this
// complaint.
void Require(bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

/// As many of a list's numbers as the vector has room for; what the list lacks stays as it is in `value`.
template <class Vector>
Vector Overlay(Vector value, const std::vector<double>& list) {
    for (int i = 0; i < std::min<int>(value.length(), list.size()); ++i) value[i] = static_cast<float>(list[i]);
    return value;
}

/// What the baker says beyond the standard.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
    // Static, so that the reference stays valid after the return. An empty value reads as 0, false
    // or an empty list, which is how absent extras get their defaults.
    static const tinygltf::Value kNone;
    return extras.Has(key) ? extras.Get(key) : kNone;
}

template <class Vector>
Vector Numbers(const tinygltf::Value& list, Vector value) {
    // Numbers that the list lacks keep what `value` came in with, so the caller's argument is the
    // default.
    for (int i = 0; i < std::min<int>(value.length(), list.ArrayLen()); ++i) {
        value[i] = static_cast<float>(list.Get(i).GetNumberAsDouble());
    }
    return value;
}

/// Where a mesh's positions, stored as fractions, sit in the space of its nodes, which carry the scale back.
struct PositionFrame {
    Vec3 centre{0};
    float extent = 1;
};

std::optional<PositionFrame> ReadPositionFrame(const tinygltf::Mesh& mesh) {
    const tinygltf::Value& frame = Extra(mesh.extras, "positionFrame");
    // A mesh without a frame has its positions in plain units, and nothing is undone for it.
    if (!frame.IsObject()) return std::nullopt;
    const float extent = static_cast<float>(Extra(frame, "extent").GetNumberAsDouble());
    // ReadNode divides by the extent. A missing one reads as 0 and is refused here, as are NaN and
    // infinity.
    Require(extent > 0 && std::isfinite(extent), "a mesh's frame has no size");
    return PositionFrame{Numbers(Extra(frame, "centre"), Vec3(0)), extent};
}

/// How a material stretches and moves its texture's coordinates, which the baker uses to keep them in whole numbers.
struct TextureTransform {
    Vec2 offset{0};
    Vec2 scale{1};

    bool IsNone() const { return offset == Vec2(0) && scale == Vec2(1); }
};

TextureTransform ReadTextureTransform(const tinygltf::Material& material) {
    const auto& extensions = material.pbrMetallicRoughness.baseColorTexture.extensions;
    const auto found = extensions.find("KHR_texture_transform");
    if (found == extensions.end()) return {};
    // A part that the extension leaves out keeps its neutral value, 0 for the offset and 1 for the
    // scale.
    return {Numbers(Extra(found->second, "offset"), Vec2(0)), Numbers(Extra(found->second, "scale"), Vec2(1))};
}

/// A picture's address climbs from the model's folder to the root of the assets, and goes on with its asset path.
std::string TexturePath(const tinygltf::Model& file, int texture) {
    // A negative index means that there is no texture, and gives an empty path.
    if (texture < 0) return {};
    // A bad index throws `std::out_of_range`, which ReadGlb reports as a missing piece.
    std::string_view address = file.images.at(file.textures.at(texture).source).uri;
    while (address.starts_with("../")) address.remove_prefix(3);
    // For example, "../../textures/wood.png" becomes "textures/wood".
    return std::string(address.substr(0, address.rfind('.')));
}

/// The standard's own field cannot be brighter than white.
Vec3 Emission(const tinygltf::Material& source) {
    Vec3 emission = Overlay(Vec3(0), source.emissiveFactor);
    const tinygltf::Value& bright = Extra(source.extras, "emission");
    // Replaces the standard factor as a whole, and only if the list has exactly three numbers.
    for (int i = 0; i < 3 && bright.ArrayLen() == 3; ++i) emission[i] = bright.Get(i).GetNumberAsDouble();
    return emission;
}

MaterialData ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source) {
    using enum MaterialData::Blend;
    // A factor that is left out means opaque white.
    const Vec4 color = Overlay(Vec4(1), source.pbrMetallicRoughness.baseColorFactor);
    // Matters only if the mode below is BLEND; a masked or opaque material ignores it.
    const auto translucent = Extra(source.extras, "additive").Get<bool>() ? Additive : Transparent;
    return {
        .name = source.name,
        .texture = TexturePath(file, source.pbrMetallicRoughness.baseColorTexture.index),
        .color = Color::FromLinear(Vec3(color), color.a),
        .emission = Emission(source),
        .gloss = static_cast<float>(Extra(source.extras, "gloss").GetNumberAsDouble()),
        .rim = static_cast<float>(Extra(source.extras, "rim").GetNumberAsDouble()),
        .blend = source.alphaMode == "BLEND" ? translucent : (source.alphaMode == "MASK" ? Cutout : Opaque),
        .unlit = source.extensions.contains("KHR_materials_unlit"),
        .twoSided = source.doubleSided,
    };
}

/// `frame` is the frame of the node's mesh, which the node's own place and size leave out.
NodeData ReadNode(const tinygltf::Node& source, int parent, const std::optional<PositionFrame>& frame) {
    NodeData node{.name = source.name, .parent = parent, .mesh = source.mesh, .skin = source.skin};
    node.position = Overlay(Vec3(0), source.translation);
    node.scale = Overlay(Vec3(1), source.scale);
    const Vec4 turn = Overlay(Vec4(0, 0, 0, 1), source.rotation);
    // The file stores x, y, z, w, while the constructor takes w first.
    node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    // A matrix replaces the separate place, turn and size. Its skew and perspective are worked out
    // but dropped.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation, node.position, skew,
                       perspective);
    }
    if (frame) {
        // In the steps that the baker took the other way, so that a node that it did not move comes back unmoved.
        node.scale /= frame->extent;
        // Uses the scale just divided, so the order matters. With extent 2, centre (1, 0, 0), no
        // turn, a stored scale of 2 and x = 5, the node gets scale 1 and x = 4. A stored
        // coordinate of 0.5 becomes 1 + 2 * 0.5 = 2 in the mesh and lands at 6, just as 5 + 2 *
        // 0.5 does in the file.
        node.position -= node.rotation * (node.scale * frame->centre);
    }
    // Comes after the frame is undone, since the centre is in the file's unmirrored space. The
    // scale needs no change: mirroring before and after it cancels out.
    node.position *= kMirror;
    node.rotation = Quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
    return node;
}

/// Throws a `std::logic_error` on whatever does not add up.
class Reader {
public:
    // Keeps a reference to `file`, which has to outlive the reader. An index of -1 marks a node
    // that has not been placed yet.
    explicit Reader(const tinygltf::Model& file) : file(file), nodeIndex(file.nodes.size(), -1) {}

    // Good for one call, as it moves the model out. Surfaces need the texture transforms, nodes
    // need the position frames, and skins and clips need the nodes' new indices.
    ModelData Read() {
        for (const auto& material : file.materials) {
            model.materials.push_back(ReadMaterial(file, material));
            textureTransforms.push_back(ReadTextureTransform(material));
        }
        for (const auto& mesh : file.meshes) {
            positionFrames.push_back(ReadPositionFrame(mesh));
            model.meshes.push_back(ReadMesh(mesh, positionFrames.back()));
        }
        ReadNodes();
        for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(skin));
        for (const auto& animation : file.animations) model.clips.push_back(ReadClip(animation));
        // Left to the end because it compares nodes with the finished lists of meshes and skins.
        for (const NodeData& node : model.nodes) CheckJoints(node);
        return std::move(model);
    }

private:
    /// An accessor's items, each padded with ones or cut to `width` numbers; with 0, as wide as they are.
    std::vector<float> Numbers(int index, int width = 0) const {
        // An accessor with no buffer view has -1 there, which `at` refuses like any other bad
        // index.
        const auto& accessor = file.accessors.at(index);
        const auto& view = file.bufferViews.at(accessor.bufferView);
        const auto& bytes = file.buffers.at(view.buffer).data;
        const int stored = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last item needs only its own bytes, not a full stride. Three items of 12 bytes at a
        // stride of 16 need 2 * 16 + 12 = 44 bytes, and 48 + 12 <= 44 + 16 just holds. Bounding
        // the count by the buffer's size keeps the product, and the memory asked for below, in
        // proportion to the file.
        Require(stride > 0 && start <= bytes.size() && accessor.count <= bytes.size() &&
                    start + accessor.count * stride + stored * size <= bytes.size() + stride,
                "an accessor overruns its buffer");
        if (width == 0) width = stored;
        // Parts that are not stored stay 1, so a colour without alpha comes out opaque.
        std::vector<float> numbers(accessor.count * width, 1.0f);
        const int parts = std::min(width, stored);
        // The kind of number is looked at once, not for each of them: models hold hundreds of thousands.
        const auto read = [&]<class T>(bool normalized) {
            // Normalized integers become fractions of their type's largest value, so a byte of 255
            // reads as 1.
            const float divisor = normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f;
            for (size_t item = 0; item < accessor.count; ++item) {
                const unsigned char* from = &bytes[start + item * stride];
                for (int part = 0; part < parts; ++part) {
                    T value;
                    // The bytes may lie at any address, so they are copied instead of read through
                    // a cast pointer.
                    std::memcpy(&value, from + part * size, sizeof value);
                    numbers[item * width + part] = static_cast<float>(value) / divisor;
                }
            }
        };
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: read.operator()<float>(false); break;
            case TINYGLTF_COMPONENT_TYPE_BYTE: read.operator()<int8_t>(accessor.normalized); break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read.operator()<uint8_t>(accessor.normalized); break;
            case TINYGLTF_COMPONENT_TYPE_SHORT: read.operator()<int16_t>(accessor.normalized); break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read.operator()<uint16_t>(accessor.normalized); break;
            default: read.operator()<uint32_t>(false); break;
        }
        return numbers;
    }

    // A missing attribute gives an empty list, which makes it optional; one that is there needs
    // exactly `count` items. The flat numbers are dealt out in turn: for a Vec3, number 7 is part
    // 1 of item 2.
    template <class Vector>
    std::vector<Vector> Attribute(const Attributes& attributes, const std::string& name, size_t count) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        const std::vector<float> numbers = Numbers(found->second, Vector::length());
        Require(numbers.size() == count * Vector::length(), "a mesh's attributes differ in length");
        std::vector<Vector> items(count);
        for (size_t i = 0; i < numbers.size(); ++i) items[i / Vector::length()][i % Vector::length()] = numbers[i];
        return items;
    }

    // Serves normals and blend shape offsets alike, since a mirror acts on a normal just as it
    // does on a position.
    std::vector<Vec3> Mirrored(const Attributes& attributes, const std::string& name, size_t count) const {
        std::vector<Vec3> items = Attribute<Vec3>(attributes, name, count);
        for (Vec3& item : items) item *= kMirror;
        return items;
    }

    std::vector<uint32_t> Indices(int accessor, size_t vertexCount) const {
        // Without an index accessor the vertices are taken in order, three to a triangle.
        std::vector<uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (accessor >= 0) {
            const std::vector<float> numbers = Numbers(accessor);
            indices.assign(numbers.begin(), numbers.end());
        }
        // Has to come before the swap, which reaches two places past `i`.
        Require(indices.size() % 3 == 0 && std::ranges::all_of(indices, [&](uint32_t i) { return i < vertexCount; }),
                "a mesh's triangles do not fit its vertices");
        // The mirror turned the triangles round, and 0, 2, 1 in place of 0, 1, 2 turns them back.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    SurfaceData ReadSurface(const tinygltf::Primitive& source, const std::optional<PositionFrame>& frame) {
        Require(source.mode == TINYGLTF_MODE_TRIANGLES && source.attributes.contains("POSITION"),
                "a mesh is not made of triangles");
        Require(source.material < std::ssize(file.materials), "a mesh's material is missing");
        // A surface without a material gets a default one of its own. It goes behind the file's
        // materials, which have all been read by now, so their indices still hold.
        if (source.material < 0) model.materials.emplace_back();
        // The number of positions is the measure for the other attributes and the indices.
        const size_t count = file.accessors.at(source.attributes.at("POSITION")).count;
        std::vector<Vec3> positions = Attribute<Vec3>(source.attributes, "POSITION", count);
        for (Vec3& position : positions)
            position = kMirror * (frame ? frame->centre + frame->extent * position : position);
        SurfaceData surface{
            .positions = std::move(positions),
            .normals = Mirrored(source.attributes, "NORMAL", count),
            .uvs = Attribute<Vec2>(source.attributes, "TEXCOORD_0", count),
            .colors = Attribute<Vec4>(source.attributes, "COLOR_0", count),
            .light = Attribute<Vec3>(source.attributes, "_LIGHT", count),
            .joints = Attribute<glm::u8vec4>(source.attributes, "JOINTS_0", count),
            .weights = Attribute<Vec4>(source.attributes, "WEIGHTS_0", count),
            .indices = Indices(source.indices, count),
            .material = source.material < 0 ? static_cast<int>(model.materials.size()) - 1 : source.material,
        };
        // The sign is tested first because a default material has no entry in `textureTransforms`.
        // With offset 0.5 and scale 2, a coordinate of 0.25 becomes 1.
        if (source.material >= 0 && !textureTransforms[source.material].IsNone()) {
            const TextureTransform& transform = textureTransforms[source.material];
            for (Vec2& uv : surface.uvs) uv = transform.offset + transform.scale * uv;
        }
        // Stored as the square root of its share of the brightest, which keeps shade smooth in a byte.
        for (Vec3& light : surface.light) light *= light * kBrightestLight;
        // Works both ways: weights without joints are refused too.
        Require(surface.joints.size() == surface.weights.size(), "a mesh has joints without weights");
        // A target that leaves out its normals gets an empty list for them.
        for (const Attributes& target : source.targets) {
            surface.blendShapes.push_back({Mirrored(target, "POSITION", count), Mirrored(target, "NORMAL", count)});
        }
        return surface;
    }

    MeshData ReadMesh(const tinygltf::Mesh& source, const std::optional<PositionFrame>& frame) {
        MeshData mesh{.name = source.name};
        for (const auto& primitive : source.primitives) mesh.surfaces.push_back(ReadSurface(primitive, frame));
        const tinygltf::Value& names = Extra(source.extras, "targetNames");
        for (int i = 0; i < static_cast<int>(names.ArrayLen()); ++i) {
            mesh.blendShapeNames.push_back(names.Get(i).Get<std::string>());
        }
        // Fits the names to the shapes of the first surface: surplus names are dropped, and
        // missing ones are empty.
        if (!mesh.surfaces.empty()) mesh.blendShapeNames.resize(mesh.surfaces.front().blendShapes.size());
        return mesh;
    }

    /// Keeps the file's order, except that a parent is brought ahead of its children.
    void ReadNodes() {
        std::vector<int> parents(file.nodes.size(), -1);
        for (int i = 0; i < std::ssize(file.nodes); ++i) {
            // A child that does not exist throws here. If two nodes claim the same child, the
            // later one becomes its parent.
            for (const int child : file.nodes[i].children) parents.at(child) = i;
        }
        for (int i = 0; i < std::ssize(file.nodes); ++i) Place(i, parents, 0);
    }

    // Returns the node's index in the model, placing its ancestors first if need be. If node 0 is
    // a child of node 1, placing 0 first places 1, so the model holds them as 1, 0 and `nodeIndex`
    // becomes {1, 0}.
    int Place(int node, const std::vector<int>& parents, size_t depth) {
        if (node < 0) return -1;
        if (nodeIndex[node] >= 0) return nodeIndex[node];
        // A chain of distinct nodes cannot be longer than the list, so a deeper call means a loop.
        // Without this the recursion would not end.
        Require(depth < parents.size(), "a node is its own ancestor");
        const int mesh = file.nodes[node].mesh;
        // A mesh index out of range gets no frame here, and CheckJoints refuses it later.
        const std::optional<PositionFrame> frame =
            mesh >= 0 && mesh < std::ssize(positionFrames) ? positionFrames[mesh] : std::nullopt;
        // The inner call pushes the parent before this node is pushed, which gives the order that
        // ReadNodes promises.
        model.nodes.push_back(ReadNode(file.nodes[node], Place(parents[node], parents, depth + 1), frame));
        return nodeIndex[node] = static_cast<int>(model.nodes.size()) - 1;
    }

    SkinData ReadSkin(const tinygltf::Skin& source) const {
        SkinData skin;
        // Joints are given as the file's nodes and have to be translated, as placing may have
        // changed their order.
        for (const int joint : source.joints) skin.joints.push_back(nodeIndex.at(joint));
        // Without matrices in the file, the joints keep the identity.
        skin.inverseBinds.resize(skin.joints.size(), Mat4(1));
        if (source.inverseBindMatrices < 0) return skin;
        const std::vector<float> numbers = Numbers(source.inverseBindMatrices, 16);
        Require(numbers.size() >= skin.joints.size() * 16, "a skin has too few matrices");
        const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            // Mirrors on both sides: the right one takes a mirrored vertex back to the file's
            // space, and the left one mirrors the result again.
            skin.inverseBinds[i] = mirror * glm::make_mat4(&numbers[i * 16]) * mirror;
        }
        return skin;
    }

    void CheckJoints(const NodeData& node) const {
        // An index of -1 for none passes here, and the next line stops before it is used.
        Require(node.mesh < std::ssize(model.meshes) && node.skin < std::ssize(model.skins),
                "a node's mesh or skin is missing");
        if (node.mesh < 0 || node.skin < 0) return;
        for (const SurfaceData& surface : model.meshes[node.mesh].surfaces) {
            for (const glm::u8vec4& joints : surface.joints) {
                // Looks at all four joints whatever their weights, so (0, 3, 0, 0) needs a skin of
                // at least four.
                Require(std::max({joints.x, joints.y, joints.z, joints.w}) < model.skins[node.skin].joints.size(),
                        "a vertex is bound to a missing bone");
            }
        }
    }

    TrackData ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        using enum TrackData::Property;
        // Starts out as a track of blend shapes, and keeps that property if none of the paths
        // below matches. A channel without a target node throws in `at`.
        TrackData track{nodeIndex.at(channel.target_node), BlendShapes, Numbers(sampler.input),
                        Numbers(sampler.output)};
        const auto mirror = [&](TrackData::Property property, auto signs) {
            track.property = property;
            // Ten times need thirty numbers for a position and forty for a rotation. Cubic spline
            // keys, which store three values for each time, do not pass.
            Require(track.values.size() == track.times.size() * signs.length(), "a clip's keys do not fit its times");
            for (size_t i = 0; i < track.values.size(); ++i) track.values[i] *= signs[i % signs.length()];
        };
        if (channel.target_path == "translation") mirror(Position, kMirror);
        if (channel.target_path == "rotation") mirror(Rotation, kMirrorTurn);
        // The signs are all 1, so this changes no value, but it sets the property and checks the
        // length.
        if (channel.target_path == "scale") mirror(Scale, Vec3(1));
        // Tests for no times first, since the remainder would otherwise divide by zero. Blend
        // shapes store one number per shape and time, so ten times and two shapes give twenty.
        Require(!track.times.empty() && track.values.size() % track.times.size() == 0, "a clip's track is incomplete");
        return track;
    }

    ClipData ReadClip(const tinygltf::Animation& source) const {
        ClipData clip{.name = source.name, .loops = Extra(source.extras, "loops").Get<bool>()};
        for (const auto& channel : source.channels) {
            clip.tracks.push_back(ReadTrack(channel, source.samplers.at(channel.sampler)));
        }
        return clip;
    }

    const tinygltf::Model& file;
    // In step with the file's materials, so it does not cover the defaults that ReadSurface adds
    // to the model.
    std::vector<TextureTransform> textureTransforms;
    // In step with the file's meshes; ReadSurface and ReadNode have to use the same entry for a
    // mesh to end up in its place.
    std::vector<std::optional<PositionFrame>> positionFrames;
    /// Where each of the file's nodes is in the model.
    std::vector<int> nodeIndex;
    ModelData model;
};

}

ModelData ReadGlb(const std::filesystem::path& file) {
    const Location where = Location::InFile(file.string());
    std::string bytes;
    try {
        // Done before the parser sees the bytes, so that it finds plain buffer views.
        bytes = UnpackMeshopt(ReadFile(file));
    } catch (const std::invalid_argument& fault) {
        throw ContentError(where, std::string("this is not a model: ") + fault.what());
    }
    tinygltf::TinyGLTF loader;
    // Textures are assets of their own, shared between models.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    // Tells the loader that no other file exists, so a model has to carry its buffers within
    // itself.
    loader.SetFsCallbacks(
        {[](const std::string&, void*) { return false; }, tinygltf::ExpandFilePath, tinygltf::ReadWholeFile});
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&parsed, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the parser's message; without a line break the whole of it is
        // used.
        throw ContentError(where, "this is not a model: " + error.substr(0, error.find('\n')));
    }
    // `std::out_of_range` is itself a logic error, so its handler has to come first, or the
    // message of a failed `at` would reach the user in place of the plainer one.
    try {
        return Reader(parsed).Read();
    } catch (const std::out_of_range&) {
        throw ContentError(where, "the model refers to a piece that it does not have");
    } catch (const std::logic_error& fault) {
        throw ContentError(where, fault.what());
    }
}

}
