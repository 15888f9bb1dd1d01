#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vq {

/// What a suspended sequence waits for. Made by the functions below.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::GameTime;
    double amount = 0;  ///< Seconds at first; the moment of waking once the wait has begun.
    std::function<bool()> condition;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}
inline Wait NextFrame() {
    return Seconds(0);
}
/// After this step's late updates.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
/// Gives up at least one step, even when the condition already holds.
template <class Condition>
Wait Until(Condition condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A routine that runs over several steps; start it with `Component::StartSequence`. Inside, `co_await` a `Wait` or
/// another sequence. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Sequence inner) {
            nested = std::make_unique<Sequence>(std::move(inner));
            return {};
        }

        Wait wait;
        std::unique_ptr<Sequence> nested;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;

    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started sequence or a delayed call. An empty or stale handle is harmless.
class TimerHandle {
public:
    /// Also from inside the sequence itself, which then ends at its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    friend class Scheduler;

    std::weak_ptr<struct Timer> timer;
};

}  // namespace vq
