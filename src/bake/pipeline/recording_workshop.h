#pragma once

#include "bake/pipeline/source_tree.h"

namespace bake::inline pipeline {

/// A workshop that notes what its job reads and holds in memory what it writes.
class RecordingWorkshop : public Workshop {
public:
    explicit RecordingWorkshop(SourceTree& sources) : sources(sources) {}

    const Node& Yaml(const std::string& path) override;
    std::string Bytes(const std::string& path) override;
    std::filesystem::path File(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder, const std::string& extension) override;

    void WriteModel(const std::string& asset, const ModelData& model) override;
    void WriteTexture(const std::string& asset, const Bitmap& bitmap) override;
    void WriteYaml(const std::string& asset, const Node& node) override;
    void WriteBytes(const std::string& path, std::string bytes) override;

    /// The fingerprint of each input.
    std::map<std::string, std::string> inputs;
    /// The bytes of each output, by its path.
    std::map<std::string, std::string> outputs;

private:
    void Note(const std::string& input) { inputs[input] = sources.Fingerprint(input); }

    SourceTree& sources;
};

}
