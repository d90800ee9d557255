#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine::inline scene {

/// What a routine is waiting for. Made by the functions at the end of this file.
struct Wait {
    enum class Stage { Frame, FrameEnd, PhysicsStep };

    Stage stage = Stage::Frame;
    int64_t frame = 0;
    double time = 0;
    double realTime = 0;
    std::function<bool()> condition;
};

/// Work that is spread over frames, started with `Component::Run`. It may `co_await` a `Wait` or another routine.
/// Write one as a member function that takes its arguments by value: a lambda's captures would not live long enough.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control to another coroutine.
    struct Switch : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle) const noexcept { return to; }
        void await_resume() const {
            if (fault && *fault) std::rethrow_exception(*fault);
        }

        std::coroutine_handle<> to;
        const std::exception_ptr* fault = nullptr;
    };

    struct Return : Switch {
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {{{}, caller}}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            outermost->wait = std::move(next);
            outermost->innermost = Handle::from_promise(*this);
            return {};
        }

        Switch await_transform(Routine&& inner) {
            promise_type& called = inner.handle.promise();
            called.outermost = outermost;
            called.caller = Handle::from_promise(*this);
            return {{}, inner.handle, &called.fault};
        }

        promise_type* outermost = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;
        /// Kept by the outermost routine for all that it has called.
        std::coroutine_handle<> innermost = Handle::from_promise(*this);
        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool IsDone() const { return handle.done(); }
    const Wait& Waiting() const { return handle.promise().wait; }

    /// Runs up to the next wait, and throws what the routine throws.
    void Resume() {
        handle.promise().innermost.resume();
        if (handle.promise().fault) std::rethrow_exception(handle.promise().fault);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a routine that was started, for stopping it. The default names none.
enum class RoutineId : uint64_t {};

Wait NextFrame();
/// Game time; at least until the next frame.
Wait Seconds(float seconds);
/// The same, however fast game time runs.
Wait RealSeconds(float seconds);
/// The end of this frame; asked for at a frame's end, that of the next.
Wait FrameEnd();
Wait NextPhysicsStep();
/// The first frame, from the next on, in which `condition` holds.
Wait Until(std::function<bool()> condition);

}
