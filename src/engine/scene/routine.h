#pragma once

#include <exception>
#include <utility>

#include "engine/scene/time.h"

#if __has_include(<coroutine>) && defined(__cpp_impl_coroutine) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace coroutines = std;
#else
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

namespace dustup {

/// What a routine can wait for. A wait of no time lasts until the next frame.
struct Wait {
    float seconds = 0;
    Timebase base = Timebase::Game;
};

inline Wait Seconds(float seconds) { return {seconds, Timebase::Game}; }
inline Wait RealSeconds(float seconds) { return {seconds, Timebase::Real}; }
inline Wait NextFrame() { return {}; }

/// A function that can wait: `co_await Seconds(1.2f)`, or `co_await` another routine to run it to its end.
/// It does nothing until a component starts it. What it refers to may die during a wait, so take
/// parameters by value or `Ref`, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool IsDone() const { return frame.done(); }

    /// Whether its wait is over.
    bool IsDue() const;

    /// Runs it to its next wait or its end. Passes on what it throws.
    void Resume();

private:
    using Frame = coroutines::coroutine_handle<promise_type>;
    struct InnerWait;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    coroutines::suspend_always await_transform(Wait wait) {
        deadline = Deadline(wait.seconds, wait.base);
        return {};
    }
    InnerWait await_transform(Routine routine);

    Deadline deadline;
    Routine* inner = nullptr;  ///< The routine that this one waits for. It lives in this one's frame.
    std::exception_ptr failure;
};

struct Routine::InnerWait {
    bool await_ready() {
        routine.Resume();
        return routine.IsDone();
    }
    void await_suspend(Frame outer) { outer.promise().inner = &routine; }
    void await_resume() {}

    Routine routine;
};

inline Routine::InnerWait Routine::promise_type::await_transform(Routine routine) {
    return {std::move(routine)};
}

}  // namespace dustup
