#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/prelude.h"
#include "engine/core/bitmap.h"
#include "engine/core/model_data.h"
#include "engine/core/node.h"

namespace bake::inline pipeline {

/// The files that baking starts from. Paths are from assets/ and have their extension; an absolute path reaches a
/// file of the system, such as a font.
class Sources {
public:
    virtual ~Sources() = default;

    virtual const Node& Yaml(const std::string& path) = 0;
    virtual std::string Bytes(const std::string& path) = 0;
    /// The file itself, for a library that wants to open it.
    virtual std::filesystem::path File(const std::string& path) = 0;
    /// The paths of the files with this extension in and below a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder, const std::string& extension) = 0;
};

/// What a running job reads and writes through. It is run again only when something that it read has changed, and its
/// outputs appear only once it has succeeded. Outputs are named by their asset path, without an extension.
class Workshop : public Sources {
public:
    virtual void WriteModel(const std::string& asset, const ModelData& model) = 0;
    virtual void WriteTexture(const std::string& asset, const Bitmap& bitmap) = 0;
    virtual void WriteYaml(const std::string& asset, const Node& node) = 0;
    /// Any other file; `path` has its extension.
    virtual void WriteBytes(const std::string& path, std::string bytes) = 0;
};

/// One piece of baking. Jobs run side by side and never read each other's outputs. A bad recipe throws `ContentError`.
struct Job {
    /// Unique, and shown in the progress line: "props/vase".
    std::string name;
    /// The folders of src/bake whose code decides its outputs.
    std::vector<std::string> code;
    std::function<void(Workshop&)> run;
};

/// Each folder of the baker has one such function, which lists the jobs that its recipes call for.
using Planner = std::vector<Job> (*)(Sources& sources);

}
