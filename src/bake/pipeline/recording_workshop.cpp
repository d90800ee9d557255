/*
 * Reads note a fingerprint of what is asked for and pass the call on to the source tree. The typed
 * writers turn their argument into bytes and all end in `WriteBytes`, which keeps them in memory
 * under a normalised path.
 */
#include "bake/pipeline/recording_workshop.h"

#include "bake/pipeline/glb_writer.h"

namespace bake::inline pipeline {

const Node& RecordingWorkshop::Yaml(const std::string& path) {
    Note(path);
    return sources.Yaml(path);
}

std::string RecordingWorkshop::Bytes(const std::string& path) {
    Note(path);
    return sources.Bytes(path);
}

std::filesystem::path RecordingWorkshop::File(const std::string& path) {
    Note(path);
    return sources.File(path);
}

std::vector<std::string> RecordingWorkshop::List(const std::string& folder, const std::string& extension) {
    // The listing is an input in itself: a new file in the folder must bring the job back, though
    // no file it read has changed.
    Note(SourceTree::ListingInput(folder, extension));
    return sources.List(folder, extension);
}

void RecordingWorkshop::WriteModel(const std::string& asset, const ModelData& model) {
    WriteBytes(asset + ".glb", ToGlb(model, asset));
}

void RecordingWorkshop::WriteTexture(const std::string& asset, const Bitmap& bitmap) {
    WriteBytes(asset + ".png", bitmap.ToPng());
}

void RecordingWorkshop::WriteYaml(const std::string& asset, const Node& node) {
    WriteBytes(asset + ".yaml", std::string(Node::kOwnYaml) + node.ToYaml());
}

void RecordingWorkshop::WriteBytes(const std::string& path, std::string bytes) {
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    // Normalising moves any ".." that climbs out to the front: "a/../../b" becomes "../b", while
    // "a/../b" is just "b".
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") {
        throw std::runtime_error(fmt::format("'{}' is outside the baked folder", path));
    }
    if (!outputs.emplace(normal.generic_string(), std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("'{}' is written twice", path));
    }
}

}
