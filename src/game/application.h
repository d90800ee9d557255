#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"
#include "services/device/device.h"

namespace engine::inline render {
class Display;
}

namespace game {

struct Launch {
    /// "cat" or "dog".
    std::string variant = "cat";
    Device device;
    uint64_t seed = 0;
    /// Whether sound goes to the sound card.
    bool audible = false;
    /// Searched ahead of the game's own assets.
    std::vector<std::filesystem::path> extraAssets;
};

/// The whole game put together, with the boot scene loaded. Whoever owns it gives it input and runs its frames.
class Application {
public:
    /// `display` must outlive it.
    Application(const Launch& launch, Display& display);
    ~Application();

    /// The system sent the game to the background, or brought it back.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

private:
    World world;
    bool isPaused = false;
};

}
