#pragma once

#include <map>
#include <mutex>

#include "bake/pipeline/job.h"

namespace bake::inline pipeline {

/// The source files as they were when first asked for, so that every job of a bake sees the same. Safe for threads.
class SourceTree : public Sources {
public:
    explicit SourceTree(std::filesystem::path root) : root(std::move(root)) {}

    const Node& Yaml(const std::string& path) override;
    std::string Bytes(const std::string& path) override;
    std::filesystem::path File(const std::string& path) override { return root / path; }
    std::vector<std::string> List(const std::string& folder, const std::string& extension) override;

    /// The name under which a call of `List` is an input. A file's name is its path.
    static std::string ListingInput(const std::string& folder, const std::string& extension);
    /// A word that changes when the input does.
    std::string Fingerprint(const std::string& input);

private:
    std::string TakeFingerprint(const std::string& input);

    std::filesystem::path root;
    std::recursive_mutex mutex;
    std::map<std::string, std::string> contents;
    std::map<std::string, std::string> fingerprints;
    std::map<std::string, Node> trees;
};

}
