#pragma once

#include <deque>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine::inline scene {

/// A named set of objects that is loaded and unloaded as one.
class Scene {
public:
    /// It stays asleep, with none of its objects active, until `Wake`.
    Scene(std::string name, int buildIndex);

    const std::string& Name() const { return name; }
    /// -1 for one that is not in the build.
    int BuildIndex() const { return buildIndex; }
    /// The hidden object whose children are the scene's topmost objects.
    Object& Top() { return top; }
    void Wake() { top.Refresh(); }

private:
    std::string name;
    int buildIndex;
    Object top{""};
};

/// How far a load has come. One that could not start is done at once.
struct LoadProgress {
    float fraction = 0;
    bool done = false;
};

/// The scenes of the build, and those that are loaded. Loads and unloads are carried out as the next frame begins, in
/// the order asked for. A scene that is not in the build, or cannot be read, is logged and changes nothing.
class Scenes {
public:
    /// `build` maps each scene's name to its file, in build order.
    explicit Scenes(const Node& build);
    ~Scenes();

    void AddToBuild(std::string name, std::string path);
    int BuildCount() const { return static_cast<int>(build.size()); }
    /// -1 and "" for what is not in the build.
    int BuildIndex(std::string_view name) const;
    std::string NameAt(int buildIndex) const;
    const std::string& PathAt(int buildIndex) const { return build.at(buildIndex).path; }

    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Spreads the work over frames, while the present scene plays on.
    std::shared_ptr<const LoadProgress> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const LoadProgress> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Only for a scene that was loaded additively.
    void Unload(std::string_view name);
    bool IsBusy() const { return !requests.empty(); }

    /// The one that the last load that was not additive brought; an empty one without a name before that.
    Scene& Active() const { return *loaded.front(); }
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded; }
    Scene& Persistent() { return persistent; }

    /// Carries out what was asked for. The world calls it between frames.
    void Advance();
    void DestroyAll();

    /// Raised after the components have had `OnSceneLoaded`.
    Signal<const Scene&, LoadMode> sceneLoaded;

private:
    struct Entry {
        std::string name;
        std::string path;
    };
    struct Request;

    std::shared_ptr<const LoadProgress> Ask(std::string_view name, LoadMode mode, bool atOnce);
    /// Does a frame's share, and tells whether the request is finished with.
    bool Work(Request& request);
    void Enter(std::unique_ptr<Scene> scene, LoadMode mode);
    void Leave(size_t index);

    std::vector<Entry> build;
    Scene persistent{"", -1};
    std::vector<std::unique_ptr<Scene>> loaded;
    std::deque<std::unique_ptr<Request>> requests;
};

}
