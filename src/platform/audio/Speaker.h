#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace vq {

/// The sound device. It is opened, and every sound is decoded and streamed, on a thread of its own, so that no step
/// ever waits for it. The game plays silently where none is provided or the machine has none.
class Speaker {
public:
    /// What one voice should be doing. The first order with a new number starts it.
    struct Order {
        enum class State { Playing, Paused, Stopped };

        int voice = 0;
        State state = State::Playing;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        std::filesystem::path file;  ///< Only in the order that starts the voice.
    };

    Speaker();

    int NewVoice() { return ++lastVoice; }
    void Send(Order order);
    /// Logs, once, that there is no device. For the main thread.
    void ReportProblems();

private:
    void Run(std::stop_token stop);
    std::vector<Order> WaitForOrders(std::stop_token stop);

    int lastVoice = 0;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::vector<Order> orders;
    bool silent = false;
    bool reported = false;
    std::jthread thread;  ///< Last, so that it ends before the rest is destroyed.
};

}  // namespace vq
