/*
 * Reads source files on demand and remembers their bytes, parsed trees and fingerprints for as
 * long as the tree lives. The mutex is recursive because the calls nest: `Yaml` and `Fingerprint`
 * hold it while they call `Bytes`, which takes it again.
 */
#include "bake/pipeline/source_tree.h"

#include "bake/pipeline/digest.h"
#include "engine/core/files.h"

namespace bake::inline pipeline {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kWildcard = "/*";

// If `make` throws, nothing is stored and the next call tries again. Entries of a map stay put as
// it grows, so `Yaml` can hand out a reference that outlives the lock.
template <class Value, class Make>
const Value& Remember(std::map<std::string, Value>& known, const std::string& key, Make make) {
    const auto found = known.find(key);
    return found != known.end() ? found->second : known.emplace(key, make()).first->second;
}

}

const Node& SourceTree::Yaml(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return Remember(trees, path, [&] { return Node::Parse(Bytes(path), File(path).string()); });
}

std::string SourceTree::Bytes(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return Remember(contents, path, [&] { return ReadFile(File(path)); });
}

std::vector<std::string> SourceTree::List(const std::string& folder, const std::string& extension) {
    const std::string suffix = extension.starts_with('.') ? extension : "." + extension;
    std::vector<std::string> paths;
    if (!fs::is_directory(File(folder))) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(File(folder))) {
        if (!entry.is_regular_file() || entry.path().extension() != suffix) continue;
        paths.push_back((folder / entry.path().lexically_relative(File(folder))).generic_string());
    }
    // Folders are walked in no fixed order; unsorted, the fingerprint of a listing could change by
    // itself.
    std::ranges::sort(paths);
    return paths;
}

std::string SourceTree::ListingInput(const std::string& folder, const std::string& extension) {
    return fmt::format("{}{}{}", folder, kWildcard, extension);
}

std::string SourceTree::Fingerprint(const std::string& input) {
    const std::scoped_lock lock(mutex);
    return Remember(fingerprints, input, [&] { return TakeFingerprint(input); });
}

std::string SourceTree::TakeFingerprint(const std::string& input) {
    if (const size_t split = input.find(kWildcard); split != std::string::npos) {
        const auto paths = List(input.substr(0, split), input.substr(split + kWildcard.size()));
        return Digest(fmt::to_string(fmt::join(paths, "\n")));
    }
    // Absence is a fingerprint too, so a job that looked for this file is run again once it
    // appears.
    if (!fs::is_regular_file(File(input))) return "missing";
    // The system's files are large and change only with their packages, so they are not read through.
    if (fs::path(input).is_absolute()) {
        return fmt::format("{}-{}", fs::file_size(input), fs::last_write_time(input).time_since_epoch().count());
    }
    return Digest(Bytes(input));
}

}
