#pragma once

#include <optional>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/events.h"
#include "game/application.h"
#include "tools/prelude.h"

namespace engine::inline scene {
class Object;
}

namespace tools::inline driver {

/// The driver could not do what it was told.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// A new, temporary folder if it is empty.
    std::filesystem::path data;
    std::string variant = "cat";
    uint64_t seed = 1;
    Int2 size{1280, 720};
    bool android = false;
    std::string language = "en";
    std::vector<std::filesystem::path> extraAssets;
    /// As if the player had let the ads be picked for them in an earlier run, so that the question does not cover the
    /// screen; none asks it, as a first run does.
    std::optional<bool> consent = true;
};

struct DrawCost {
    int drawCalls = 0;
    int triangles = 0;
    double milliseconds = 0;
};

/// The real game, with no display and no sound card, and with its clock and its input in the caller's hands.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    /// Runs frames without drawing them.
    void Step(int frames = 1);
    void Play(float seconds);
    /// Runs frames no faster than a real clock, so that what comes over the network has time to arrive.
    void Wait(float seconds);
    /// Steps until `done` holds, and tells whether it did in time.
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    void Load(std::string_view scene);

    /// The game gets it as the next frame begins.
    void Push(InputEvent event);
    /// Holds a key for a number of frames, and runs one more after letting go.
    void Press(Key key, int frames = 1);
    /// Presses and releases a finger on the first visible match, unless something covers it.
    void Tap(std::string_view target);
    void TapAt(Vec2 pixel);

    DrawCost Draw();
    DrawCost Shot(const std::filesystem::path& file);
    /// Steps, and writes the mixed sound to a WAV file.
    void Listen(const std::filesystem::path& file, int frames);
    /// Mixes what is heard from now on, through any command, until `StopRecording` writes it to `file`.
    void StartRecording(const std::filesystem::path& file);
    void StopRecording();

    LogCapture log;
    /// Wraps every frame that is run, for whoever measures them.
    std::function<void(const std::function<void()>& frame)> aroundFrame;

private:
    std::optional<TemporaryFolder> temporaryData;
    std::optional<std::filesystem::path> recordingTo;
    std::optional<Application> application;
};

}
