/*
 * Turns loaded model data into shared meshes and into a template of objects that refer back to
 * them. The constructor moves the surfaces out of the data but leaves the nodes, skins, clips and
 * names, which `ToTemplate` reads later. `DescribeNode` and `DescribeChildren` call each other to
 * walk down the tree of nodes.
 */
#include "engine/render/model.h"

namespace engine::inline render {
namespace {

std::string NameOf(const ModelData& model, int node) {
    return model.nodes[node].name.empty() ? fmt::format("node{}", node) : model.nodes[node].name;
}

Node DescribeNode(const ModelData& model, int index, std::string_view path);

Node DescribeChildren(const ModelData& model, int parent, std::string_view path) {
    Node children = Node::List();
    // Relies on children being stored after their parent. A parent of -1 starts at index 0 and
    // finds the top nodes.
    for (int index = parent + 1; index < std::ssize(model.nodes); ++index) {
        if (model.nodes[index].parent != parent) continue;
        const NodeData& node = model.nodes[index];
        Node& child = children.Add(DescribeNode(model, index, path));
        child.Set("name", NameOf(model, index));
        child.Set("position", node.position);
        child.Set("rotation", Vec4(node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w));
        child.Set("scale", node.scale);
    }
    return children;
}

Node DescribeNode(const ModelData& model, int index, std::string_view path) {
    const NodeData& node = model.nodes[index];
    Node object = Node::Map();
    if (node.mesh >= 0) {
        // By number, so that meshes with empty or repeated names can still be told apart.
        Node renderer = Node::Map({{"mesh", fmt::format("{}#{}", path, node.mesh)}});
        if (node.skin >= 0) {
            Node& bones = renderer.Set("bones", Node::List());
            // `NameOf` also names the objects, so an unnamed joint 7 is "node7" in both places.
            // The order is that of the skin's joints.
            for (const int joint : model.skins[node.skin].joints) bones.Add(NameOf(model, joint));
        }
        // Blend shapes call for the skinned renderer even where there are no bones.
        const bool bends = node.skin >= 0 || !model.meshes[node.mesh].blendShapeNames.empty();
        object.Set(bends ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer));
    }
    object.Set("children", DescribeChildren(model, index, path));
    return object;
}

/// A bone or an animated node must keep its name, so it cannot be the object that takes the template's.
bool TopIsPlain(const ModelData& model) {
    // With parents stored first, the single top node is node 0, the number that the checks below
    // look for.
    if (std::ranges::count(model.nodes, -1, &NodeData::parent) != 1) return false;
    const NodeData& top = model.nodes.front();
    const auto isBone = [](const SkinData& skin) { return std::ranges::count(skin.joints, 0) > 0; };
    const auto moves = [](const ClipData& clip) { return std::ranges::count(clip.tracks, 0, &TrackData::node) > 0; };
    // `DescribeNode` leaves out the node's own position, rotation and scale, which
    // `DescribeChildren` sets, so a top node that has any must be described as a child.
    return top.position == Vec3(0) && top.rotation == kNoRotation && top.scale == Vec3(1) &&
           std::ranges::none_of(model.skins, isBone) && std::ranges::none_of(model.clips, moves);
}

}

Model::Model(ModelData source) : data(std::make_shared<ModelData>(std::move(source))) {
    std::vector<Material> palette;
    for (const MaterialData& material : data->materials) palette.push_back(Material::From(material));
    for (int index = 0; index < std::ssize(data->meshes); ++index) {
        MeshData& mesh = data->meshes[index];
        // The skin belongs to a node, not to the mesh, so the first node that uses the mesh
        // decides. A mesh that no node uses gets none.
        const auto user = std::ranges::find(data->nodes, index, &NodeData::mesh);
        const SkinData* skin = user != data->nodes.end() && user->skin >= 0 ? &data->skins[user->skin] : nullptr;
        // The names are copied, not moved, because `DescribeNode` still looks at
        // `blendShapeNames`.
        meshes.push_back(
            std::make_shared<Mesh>(MeshData{mesh.name, std::move(mesh.surfaces), mesh.blendShapeNames}, palette, skin));
    }
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view part) const {
    for (size_t index = 0; index < meshes.size(); ++index) {
        // An empty part matches at once, so it gives the first mesh; a model without meshes throws
        // even then.
        if (part.empty() || part == std::to_string(index) || part == meshes[index]->name) return meshes[index];
    }
    throw std::runtime_error(fmt::format("the model has no mesh '{}'", part));
}

Node Model::ToTemplate(std::string_view path) const {
    return TopIsPlain(*data) ? DescribeNode(*data, 0, path)
                             : Node::Map({{"children", DescribeChildren(*data, -1, path)}});
}

}
