// Timed routines: coroutines that a component starts and the world resumes after each wait, once a frame at most.
//
//     Routine Door::close(float delay) {
//         co_await seconds(delay);
//         co_await slide(); // another routine, run to its end
//     }
//
// A routine takes its arguments by value and is never a capturing lambda. A lambda or a braced aggregate must not be
// written inside a `co_await` expression, where g++ 12 destroys it twice: name it on the line before.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace korvanth {

/// A pause in a routine.
struct Wait {
    float duration = 0;
    bool realTime = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}
};

inline Wait seconds(float duration) {
    return {duration, false};
}
inline Wait realSeconds(float duration) {
    return {duration, true};
}
/// Also while the game is paused.
inline Wait nextFrame() {
    return {0, true};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Hands control back to the routine that awaits this one, if any.
        struct Return {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure)
            std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine. It is safe to use after the routine has ended.
class RoutineHandle {
public:
    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait and no further.
    void stop() const;

private:
    friend class Scheduler;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace korvanth
