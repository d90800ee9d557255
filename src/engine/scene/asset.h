#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/content_error.h"

namespace engine::inline scene {

/// What a loader is asked for. "models/vase#lid" has the path "models/vase" and the part "lid".
struct AssetFile {
    std::string path;
    std::string part;
    std::filesystem::path file;
};

/// One asset, shared by all that name it, and loaded when it is first needed.
class AssetSlot {
public:
    using Loader = std::function<std::shared_ptr<void>(const AssetFile&)>;

    /// The slot for a path. If there is no such asset, that is logged once and the slot stays empty.
    static std::shared_ptr<AssetSlot> Find(const std::type_info& type, std::string_view path, Location namedAt = {});

    explicit AssetSlot(std::shared_ptr<void> data) : data(std::move(data)) {}
    AssetSlot(std::string name, AssetFile source, Loader loader, Location namedAt);

    /// Loads if need be. A failure is logged once and gives nothing.
    void* Get() { return loader ? Load() : data.get(); }
    bool IsLoaded() const { return !loader; }
    const std::string& Name() const { return name; }

private:
    void* Load();

    std::string name;
    AssetFile source;
    Loader loader;
    Location namedAt;
    std::shared_ptr<void> data;
};

[[noreturn]] void ThrowEmptyAsset(std::string_view name);

/// Names an asset by its path without the extension, and keeps it in memory. It must not outlive the world.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string_view path) : slot(AssetSlot::Find(typeid(T), path)) {}
    Asset(const std::string& path) : Asset(std::string_view(path)) {}
    Asset(const char* path) : Asset(std::string_view(path)) {}
    explicit Asset(std::shared_ptr<AssetSlot> slot) : slot(std::move(slot)) {}

    /// Wraps something that was made by code.
    static Asset Own(std::shared_ptr<T> made) { return Asset(std::make_shared<AssetSlot>(std::move(made))); }

    /// Whether it names anything. Unlike the questions below, this does not load it.
    bool IsSet() const { return slot != nullptr; }
    std::string_view Name() const { return slot ? std::string_view(slot->Name()) : ""; }

    T* Get() const { return slot ? static_cast<T*>(slot->Get()) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyAsset(Name());
        return *Get();
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<AssetSlot> slot;
};

}
