#pragma once

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/node.h"
#include "engine/scene/asset.h"

namespace engine::inline scene {

/// The asset that is any YAML file is a `Node`; this one is any ".txt" file.
struct TextFile {
    std::string text;
    Location where;
};

/// Finds assets by path in a list of folders, knows how each kind is loaded, and remembers what is in memory.
class Assets {
public:
    /// Earlier `roots` hide later ones. `variant` stands for "$variant" in paths.
    Assets(std::vector<std::filesystem::path> roots, std::string variant);

    /// Teaches it to make a T from files with this extension (".png"). `load` throws if it cannot.
    template <class T>
    void AddLoader(std::string extension, std::function<std::shared_ptr<T>(const AssetFile&)> load) {
        formats[typeid(T)].push_back({std::move(extension), std::move(load)});
    }

    template <class T>
    bool Has(std::string_view path) const {
        return Locate(typeid(T), Resolve(path)).has_value();
    }

    /// Every T in and below a folder, by path, with numbers in counting order.
    template <class T>
    std::vector<Asset<T>> List(std::string_view folder) {
        std::vector<Asset<T>> found;
        for (const std::string& path : Paths(typeid(T), folder)) found.emplace_back(path);
        return found;
    }

    std::shared_ptr<AssetSlot> Find(const std::type_info& type, std::string_view path, Location namedAt);
    /// The path that a resource name or a path with "$variant" stands for.
    std::string Resolve(std::string_view path) const;
    /// The file at a path that has its extension.
    std::optional<std::filesystem::path> FindFile(std::string_view path) const;
    const std::string& Variant() const { return variant; }

    /// Frees what nothing has asked for or held since the call before.
    void ForgetUnused();
    void Clear() { cache.clear(); }

private:
    struct Format {
        std::string extension;
        AssetSlot::Loader load;
    };
    struct Located {
        AssetFile source;
        const Format* format;
    };
    struct Cached {
        std::shared_ptr<AssetSlot> slot;
        bool wanted = true;
    };

    std::optional<Located> Locate(const std::type_info& type, const std::string& path) const;
    std::vector<std::string> Paths(const std::type_info& type, std::string_view folder) const;

    std::vector<std::filesystem::path> roots;
    std::string variant;
    Node resourceNames;
    std::map<std::type_index, std::vector<Format>> formats;
    std::map<std::pair<std::string, std::type_index>, Cached> cache;
};

}
