/*
 * Queues loads and unloads and works through them between frames. Load, LoadAsync and Unload only
 * append a Request; Advance takes them from the front, and Work builds a scene, loads its assets
 * in shares and at last hands it to Enter, which clears away the old scenes for a Single load and
 * wakes the new one. An unfinished request stays in front, so those behind it wait and the order
 * is kept. The active scene is the one at index 0 of loaded.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template_reader.h"

namespace engine::inline scene {
namespace {

/// An asynchronous load builds its objects in one frame and loads their assets over this many more. The shares are
/// counted rather than timed, so that a run can be repeated.
constexpr size_t kAssetFrames = 12;

}

// Keeps a load's state between frames: scene is built but not yet entered, and assetsLoaded is the
// index of the next asset to load.
struct Scenes::Request {
    std::string name;
    bool unloads = false;
    LoadMode mode = LoadMode::Single;
    bool atOnce = true;
    std::shared_ptr<LoadProgress> progress = std::make_shared<LoadProgress>();

    std::unique_ptr<Scene> scene;
    std::vector<std::shared_ptr<AssetSlot>> assets;
    size_t assetsLoaded = 0;
};

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {
    top.scene = this;
}

Scenes::Scenes(const Node& list) {
    for (const Node& entry : list.RequireMap()) AddToBuild(entry.Key(), entry.Text());
    persistent.Wake();
    loaded.emplace_back(std::make_unique<Scene>("", -1))->Wake();
}

// Defined here because deleting the queued requests needs the complete Request.
Scenes::~Scenes() = default;

void Scenes::AddToBuild(std::string name, std::string path) {
    build.push_back({std::move(name), std::move(path)});
}

int Scenes::BuildIndex(std::string_view name) const {
    const auto found = std::ranges::find(build, name, &Entry::name);
    return found == build.end() ? -1 : static_cast<int>(found - build.begin());
}

std::string Scenes::NameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < BuildCount() ? build[buildIndex].name : "";
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    Ask(name, mode, true);
}

std::shared_ptr<const LoadProgress> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Ask(name, mode, false);
}

std::shared_ptr<const LoadProgress> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    const std::string name = NameAt(buildIndex);
    return LoadAsync(name.empty() ? std::to_string(buildIndex) : name, mode);
}

void Scenes::Unload(std::string_view name) {
    requests.push_back(std::make_unique<Request>(Request{.name = std::string(name), .unloads = true}));
}

std::shared_ptr<const LoadProgress> Scenes::Ask(std::string_view name, LoadMode mode, bool atOnce) {
    if (BuildIndex(name) < 0) {
        LogError("The scene '{}' is not in the build.", name);
        // The caller gets a progress that is done, with its fraction still 0, so whoever polls it
        // does not wait for ever.
        return std::make_shared<LoadProgress>(LoadProgress{.done = true});
    }
    // What must be there next frame cannot wait behind a load that takes its time.
    if (atOnce) {
        for (const auto& earlier : requests) earlier->atOnce = true;
    }
    requests.push_back(std::make_unique<Request>(Request{.name = std::string(name), .mode = mode, .atOnce = atOnce}));
    return requests.back()->progress;
}

void Scenes::Advance() {
    // What a new scene asks for as it wakes waits for the next frame.
    for (size_t count = requests.size(); count > 0 && Work(*requests.front()); --count) {
        requests.front()->progress->done = true;
        requests.pop_front();
    }
}

bool Scenes::Work(Request& request) {
    if (request.unloads) {
        // With three scenes loaded, i is 2 and then 1, so the active scene at 0 stays even if its
        // name matches. Going backwards keeps the indices still to come valid when Leave erases
        // one.
        for (size_t i = loaded.size(); i-- > 1;) {
            if (loaded[i]->Name() == request.name) Leave(i);
        }
        return true;
    }

    if (!request.scene) {
        const int index = BuildIndex(request.name);
        const Asset<Template> source(build[index].path);
        // A file that cannot be read ends the request before Enter, so the loaded scenes stay as
        // they are.
        if (!source) return true;
        request.scene = std::make_unique<Scene>(request.name, index);
        TemplateReader reader;
        reader.BuildScene(*source, request.scene->Top());
        for (const auto& slot : reader.NamedAssets()) {
            if (!slot->IsLoaded() && std::ranges::count(request.assets, slot) == 0) request.assets.push_back(slot);
        }
    }

    const size_t total = request.assets.size();
    // With 30 assets the share is 30 / 12 + 1 = 3, which takes ten frames. The + 1 keeps the share
    // above zero for fewer than 12 assets.
    const size_t share = request.atOnce ? total : total / kAssetFrames + 1;
    const bool wasReady = request.progress->fraction == 1;
    for (size_t i = 0; i < share && request.assetsLoaded < total; ++i) request.assets[request.assetsLoaded++]->Get();
    // Building the scene counts as one step, so a scene without assets does not divide by zero.
    // Once all are loaded, a number is divided by itself, which gives exactly the 1 that wasReady
    // compares with.
    request.progress->fraction = static_cast<float>(request.assetsLoaded + 1) / static_cast<float>(total + 1);
    // A progress bar gets one frame in which to be seen full.
    if (!request.atOnce && !wasReady) return false;

    Enter(std::move(request.scene), request.mode);
    return true;
}

void Scenes::Enter(std::unique_ptr<Scene> scene, LoadMode mode) {
    Scene& entered = *scene;
    if (mode == LoadMode::Single) {
        while (loaded.size() > 1) Leave(loaded.size() - 1);
        Use<Lifecycle>().DestroyNow(Active().Top());
        // Only the pointers trade places: entered still refers to the new scene, while scene now
        // holds the old one and keeps it alive for the announcement.
        loaded.front().swap(scene);
        Use<Lifecycle>().Announce([&](Component& component) { component.OnSceneUnloaded(*scene); });
    } else {
        loaded.push_back(std::move(scene));
    }

    entered.Wake();
    Use<Lifecycle>().Announce([&](Component& component) { component.OnSceneLoaded(entered, mode); });
    sceneLoaded.Raise(entered, mode);
    if (mode == LoadMode::Single) Use<Assets>().ForgetUnused();
}

void Scenes::Leave(size_t index) {
    Use<Lifecycle>().DestroyNow(loaded[index]->Top());
    // Takes the scene out of the list but keeps it alive to the end of this function, as
    // OnSceneUnloaded is handed a reference to it.
    const std::unique_ptr<Scene> left = std::move(loaded[index]);
    loaded.erase(loaded.begin() + static_cast<ptrdiff_t>(index));
    Use<Lifecycle>().Announce([&](Component& component) { component.OnSceneUnloaded(*left); });
}

void Scenes::DestroyAll() {
    for (size_t i = loaded.size(); i-- > 0;) Use<Lifecycle>().DestroyNow(loaded[i]->Top());
    Use<Lifecycle>().DestroyNow(persistent.Top());
    requests.clear();
}

}
