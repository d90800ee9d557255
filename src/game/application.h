#pragma once

#include "engine/core/signal.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "game/prelude.h"
#include "services/device/device.h"

namespace game {

struct Launch {
    /// "cat" or "dog".
    std::string variant = "cat";
    Device device;
    uint64_t seed = 0;
    /// Whether sound goes to the sound card.
    bool audible = false;
    /// Whether links go to the system's opener, or are only logged.
    bool opensLinks = false;
    /// The size of the picture, when there is no window.
    Int2 screen{1280, 720};
    /// Searched ahead of the game's own assets.
    std::vector<std::filesystem::path> extraAssets;
};

/// The whole game put together, with the boot scene loaded. Whoever owns it gives it input and runs its frames.
class Application {
public:
    explicit Application(const Launch& launch, std::unique_ptr<Display> window = nullptr);
    ~Application();

    /// Whether the system has sent the game to the background.
    bool IsPaused() const { return isPaused; }

private:
    void SetPaused(bool paused);

    World world;
    Connection pausing;
    bool isPaused = false;
};

}
