#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/use.h"

namespace engine::inline scene {

struct WorldOptions {
    /// Searched for assets ahead of the game's own folders.
    std::vector<std::filesystem::path> extraAssets;
    /// The player's settings.yaml.
    std::filesystem::path settings;
    std::string variant = "cat";
    uint64_t seed = 0;
};

/// Everything that runs, and the order in which it does. There is one at a time. It owns its parts, which are reached
/// by type through `Use`; from the start it has a `Clock`, `Random`, `Assets`, `Types`, `Settings` and `Scenes`.
class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Makes a part that lasts as long as the world. One that is a `System` takes part in every frame.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Provide<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// The same for one that is made already, and is known by an interface.
    template <class T>
    T& Provide(std::shared_ptr<T> part) {
        Provided<T>::instance = part.get();
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* system = dynamic_cast<System*>(part.get())) systems.push_back(system);
        }
        parts.push_back({part, [] { Provided<T>::instance = nullptr; }});
        return *part;
    }

    /// The part of this type, made on first use.
    template <class T>
    T& Ensure() {
        return TryUse<T>() ? Use<T>() : Add<T>();
    }

    /// Runs a frame that is `seconds` long. `draw` is called when it is ready to be seen.
    void Frame(double seconds, const std::function<void()>& draw = {});
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    struct Part {
        std::shared_ptr<void> owned;
        void (*withdraw)();
    };

    void StepPhysics();
    void RunStage(void (System::*stage)());
    void RemoveParts();

    std::vector<Part> parts;
    std::vector<System*> systems;
};

}
