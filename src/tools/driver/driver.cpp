/*
 * Runs the whole game inside the calling process, in fixed frames of a sixtieth of a second, and
 * feeds it input between them. Step is the one place here that runs a frame. Whatever lets time
 * pass goes through it, so aroundFrame sees those frames too. Push hands over an event without
 * running anything, so a caller has to step before the event can show an effect. Drawing is
 * separate from stepping: a picture shows the state that the last frame left.
 */
#include "tools/driver/driver.h"

#include <chrono>
#include <thread>

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core/heap.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "services/consent/local_consent.h"
#include "services/store/store.h"
#include "tools/driver/targets.h"

namespace tools::inline driver {
namespace {

/// Out of the way of the fingers that a script numbers itself.
constexpr int kTapFinger = 99;

}

Driver::Driver(const DriverOptions& options) {
    ShareOneHeap();
    const Device device{.isAndroid = options.android,
                        .language = options.language,
                        .dataFolder = options.data.empty() ? temporaryData.emplace().Path() : options.data};
    // The answer must be committed before the application starts on the same folder. An answer
    // that the folder already holds wins over the option.
    if (options.consent) {
        Store save(device.dataFolder);
        if (!save.Has(LocalConsent::kKey)) save.SetInt(LocalConsent::kKey, *options.consent ? 1 : 0);
        save.Commit();
    }
    application.emplace(Launch{.variant = options.variant,
                               .device = device,
                               .seed = options.seed,
                               .screen = options.size,
                               .extraAssets = options.extraAssets});
}

// Members are destroyed in reverse order of declaration, so the application is gone before the
// temporary folder that it was given.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    const auto frame = [] { Use<World>().Frame(1.0 / kFramesPerSecond); };
    while (frames-- > 0) aroundFrame ? aroundFrame(frame) : frame();
}

void Driver::Play(float seconds) {
    // Rounds to the nearest frame: 0.2 seconds makes 12 frames, and 0.005 seconds makes none.
    Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::Wait(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto frames = std::lround(seconds * kFramesPerSecond);
    for (long frame = 1; frame <= frames; ++frame) {
        Step();
        // Each deadline is counted from the start, so lateness does not add up. After a slow frame
        // the next ones run without a pause until they have caught up.
        std::this_thread::sleep_until(start + frame * std::chrono::microseconds(1'000'000 / kFramesPerSecond));
    }
}

bool Driver::PlayUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first frame and once more after the last, so zero seconds
    // still asks it once.
    for (auto frames = std::lround(seconds * kFramesPerSecond); !done(); Step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

void Driver::Load(std::string_view scene) {
    Use<Scenes>().Load(scene);
    if (Use<Scenes>().BuildIndex(scene) < 0)
        throw DriverError(fmt::format("the scene '{}' is not in the build", scene));
    Step();
    if (Use<Scenes>().Active().Name() != scene) throw DriverError(fmt::format("the scene '{}' did not load", scene));
}

void Driver::Push(InputEvent event) {
    Use<Input>().Push(std::move(event));
}

void Driver::Press(Key key, int frames) {
    Push(KeyEvent{key, true});
    Step(frames);
    Push(KeyEvent{key, false});
    // Without this frame the release would still be waiting when the caller goes on.
    Step();
}

void Driver::Tap(std::string_view target) {
    TapAt(PressPoint(target));
}

void Driver::TapAt(Vec2 pixel) {
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        Push(TouchEvent{kTapFinger, phase, pixel});
        Step(2);
    }
}

DrawCost Driver::Draw() {
    const auto start = std::chrono::steady_clock::now();
    Use<Renderer>().Draw();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    const FrameStats stats = Use<Renderer>().Stats();
    return {stats.drawCalls, stats.triangles, taken.count()};
}

DrawCost Driver::Shot(const std::filesystem::path& file) {
    // The time is taken inside Draw, so capturing the picture and packing it as a PNG do not
    // count.
    const DrawCost cost = Draw();
    WriteFile(file, Use<Renderer>().Capture().ToPng());
    return cost;
}

void Driver::Listen(const std::filesystem::path& file, int frames) {
    Use<Audio>().StartRecording();
    Step(frames);
    Use<Audio>().StopRecording().SaveWav(file);
}

void Driver::StartRecording(const std::filesystem::path& file) {
    Use<Audio>().StartRecording();
    recordingTo = file;
}

void Driver::StopRecording() {
    if (!recordingTo) throw std::runtime_error("nothing is being recorded");
    // The path is cleared before the file is written, so a second stop throws instead of
    // overwriting the recording, even when the first write failed.
    Use<Audio>().StopRecording().SaveWav(*std::exchange(recordingTo, std::nullopt));
}

}
