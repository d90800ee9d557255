/*
 * Turns asset names into shared slots, and slots into data when they are first needed. `Find`
 * resolves a name, looks in the cache by name and type, and only for a new entry searches the
 * roots for a file with a known extension. The slot then carries its loader until `Load` uses it
 * up. Loaders must be added before anything asks for their assets, since a name that was not found
 * stays cached as an empty slot.
 */
#include "engine/scene/assets.h"

#include <cstring>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/use.h"

namespace engine::inline scene {
namespace fs = std::filesystem;

std::shared_ptr<AssetSlot> AssetSlot::Find(const std::type_info& type, std::string_view path, Location namedAt) {
    return path.empty() ? nullptr : Use<Assets>().Find(type, path, namedAt);
}

AssetSlot::AssetSlot(std::string name, AssetFile source, Loader loader, Location namedAt)
    : name(std::move(name)), source(std::move(source)), loader(std::move(loader)), namedAt(namedAt) {}

void* AssetSlot::Load() {
    try {
        // The loader is taken out before it runs, so a failed load is not tried again, and a `Get`
        // on this slot from within its own loading gives null instead of starting over.
        data = std::exchange(loader, nullptr)(source);
    } catch (const std::exception& error) {
        LogError("{}", namedAt.Describe(fmt::format("'{}' cannot be loaded: {}", name, error.what())));
    }
    return data.get();
}

void ThrowEmptyAsset(std::string_view name) {
    throw std::runtime_error(fmt::format("the asset '{}' was needed and is not there", name));
}

Assets::Assets(std::vector<fs::path> roots, std::string variant)
    : roots(std::move(roots)), variant(std::move(variant)) {
    if (const auto file = FindFile("settings/resources.yaml")) resourceNames = Node::Load(*file).RequireMap();
    AddLoader<Node>(".yaml", [](const AssetFile& source) { return std::make_shared<Node>(Node::Load(source.file)); });
    AddLoader<TextFile>(".txt", [](const AssetFile& source) {
        return std::make_shared<TextFile>(TextFile{ReadFile(source.file), Location::InFile(source.file.string())});
    });
}

std::shared_ptr<AssetSlot> Assets::Find(const std::type_info& type, std::string_view path, Location namedAt) {
    const std::string name = Resolve(path);
    Cached& cached = cache[{name, type}];
    cached.wanted = true;
    if (cached.slot) return cached.slot;

    if (const auto located = Locate(type, name)) {
        cached.slot = std::make_shared<AssetSlot>(name, located->source, located->format->load, namedAt);
    } else {
        LogError("{}", namedAt.Describe(fmt::format("unknown asset '{}'", name)));
        // Without a loader the slot counts as loaded and gives null. Caching it is what keeps the
        // message from being logged at each request.
        cached.slot = std::make_shared<AssetSlot>(name, AssetFile(), nullptr, namedAt);
    }
    return cached.slot;
}

// The longest matching key wins. With "ui/" for "screens/" and "ui/icons/" for "art/$variant/",
// the path "ui/icons/ok" becomes "art/night/ok" where the variant is "night". Keys match by
// characters, not by whole folders.
std::string Assets::Resolve(std::string_view path) const {
    const Node* longest = nullptr;
    for (const Node& entry : resourceNames) {
        if (path.starts_with(entry.Key()) && (!longest || entry.Key().size() > longest->Key().size())) longest = &entry;
    }
    std::string resolved = longest ? longest->Text() : "";
    resolved += path.substr(longest ? longest->Key().size() : 0);

    constexpr std::string_view kVariable = "$variant";
    for (size_t at; (at = resolved.find(kVariable)) != std::string::npos;)
        resolved.replace(at, kVariable.size(), variant);
    return resolved;
}

std::optional<fs::path> Assets::FindFile(std::string_view path) const {
    // A path that starts with a slash would replace the root when joined to it, and ".." could
    // climb out of it. Two dots are refused even within a name.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return {};
    for (const fs::path& root : roots) {
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return {};
}

void Assets::ForgetUnused() {
    // A count of 1 means that only the cache still holds the slot.
    const auto isUnused = [](const auto& entry) { return !entry.second.wanted && entry.second.slot.use_count() == 1; };
    // What goes may have been the last to hold something else.
    while (std::erase_if(cache, isUnused) > 0) continue;
    for (auto& [key, cached] : cache) cached.wanted = false;
}

std::optional<Assets::Located> Assets::Locate(const std::type_info& type, const std::string& path) const {
    const auto known = formats.find(type);
    if (known == formats.end()) return {};
    const size_t hash = path.find('#');
    const std::string whole = path.substr(0, hash);
    const std::string part = hash == std::string::npos ? "" : path.substr(hash + 1);
    // Extensions are tried in the order in which their loaders were added, each in all roots, so
    // an earlier extension in a later root wins over a later extension in an earlier root.
    for (const Format& format : known->second) {
        if (const auto file = FindFile(whole + format.extension)) return Located{{whole, part, *file}, &format};
    }
    return {};
}

std::vector<std::string> Assets::Paths(const std::type_info& type, std::string_view folder) const {
    const auto known = formats.find(type);
    if (known == formats.end()) return {};
    std::vector<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code missing;
        for (const fs::path& file : fs::recursive_directory_iterator(root / Resolve(folder), missing)) {
            if (std::ranges::count(known->second, file.extension().string(), &Format::extension) > 0) {
                paths.push_back(file.lexically_relative(root).replace_extension().string());
            }
        }
    }
    // Compares digits as numbers, so "vase2" comes before "vase10". Sorting also brings together
    // the paths that several roots share, which `unique` needs to drop the repeats.
    std::ranges::sort(paths, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}
