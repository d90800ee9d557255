#include "game/window_loop.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "game/application.h"

namespace game {
namespace {

constexpr Int2 kWindowSize{1280, 720};

/// Holds the game to 60 frames a second, which some of its behaviour counts on, whatever the screen's rate.
class FramePacer {
public:
    /// Waits for the next frame's turn, and tells how long the last one was.
    double Next() {
        // Waking a little early leaves the last word to a screen that refreshes at this rate.
        due = std::max(due + kPeriod, Now());
        std::this_thread::sleep_until(due - kHeadStart);
        const Moment before = std::exchange(last, Now());
        return std::min(last - before, kLongestFrame).count();
    }

private:
    using Span = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Span>;

    static constexpr Span kPeriod{1.0 / 60};
    static constexpr Span kHeadStart{0.002};
    /// After a stall, the game slows down rather than leaps.
    static constexpr Span kLongestFrame{0.1};

    static Moment Now() { return std::chrono::steady_clock::now(); }

    Moment last = Now();
    Moment due = last;
};

void Play(const std::string& title, const std::string& variant) {
    // Before the window, whose driver starts threads of its own.
    ShareOneHeap();
    auto display = Display::OpenWindow(title, kWindowSize);
    std::string folder = title;
    for (char& letter : folder) letter = static_cast<char>(std::tolower(letter));
    if (const auto icon = ShareFolder() / "baked/ui/app" / (folder + ".png"); std::filesystem::exists(icon)) {
        display->SetIcon(Bitmap::Load(icon));
    }
    const Device device = Device::Detect(folder);
    LogToFile(device.dataFolder / "log.txt");

    SdlEvents events;
    const Application application(
        {.variant = variant, .device = device, .seed = std::random_device()(), .audible = true, .opensLinks = true},
        std::move(display));
    const auto draw = [] { Use<Renderer>().Draw(); };
    for (FramePacer pacer; !Use<Input>().IsQuitRequested();) {
        const double seconds = pacer.Next();
        events.Pump(Use<Input>(), Use<Renderer>().ScreenSize());
        if (!application.IsPaused()) Use<World>().Frame(seconds, draw);
    }
}

}

int PlayInWindow(const std::string& title, const std::string& variant) {
    try {
        Play(title, variant);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}

}
