// A process runs one game at a time, so fights go in parallel by forking. The workers answer through shared memory.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

#include "platform/core/Math.h"
#include "tools/balance/Trial.h"

namespace vq {
namespace {

// One slot for each fight, in memory that stays common to parent and children after a fork. No
// constructors or destructors run for the slots, so an Outcome must remain plain data without
// pointers into a worker's own memory.
class SharedOutcomes : public std::span<Outcome> {
public:
    explicit SharedOutcomes(size_t count) : span(Map(count), count) {}
    // A copy would unmap the same memory twice.
    SharedOutcomes(const SharedOutcomes&) = delete;
    ~SharedOutcomes() { munmap(data(), size_bytes()); }

private:
    static Outcome* Map(size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("no memory for the results");
        return static_cast<Outcome*>(memory);
    }
};

void Spawn(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("a worker could not be started");
    // The child must not return into the caller's loop, where it would fork workers of its own.
    // _exit also skips the exit handlers and buffered output inherited from the parent.
    if (child == 0) _exit(work() ? 0 : 1);
}

bool AllWorkersSucceed() {
    bool succeeded = true;
    // Goes on until no child is left, even after a failure. A worker killed by a signal has a
    // nonzero status too.
    for (int status = 0; wait(&status) > 0;) succeeded &= status == 0;
    return succeeded;
}

bool TryFight(const Trial& trial, int seed, Outcome& outcome) {
    try {
        outcome = Fight(trial, seed);
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}, seed {}: {}\n", trial.name, seed, failure.what());
        return false;
    }
}

}  // namespace

std::vector<std::vector<Outcome>> FightAll(const std::vector<Trial>& trials, int firstSeed, int seeds, int jobs) {
    // Mapping 0 bytes would fail.
    if (trials.empty()) return {};
    const SharedOutcomes outcomes(trials.size() * seeds);
    for (int job = 0; job < jobs; ++job) {
        Spawn([&] {
            // With 4 jobs, job 1 plays fights 1, 5, 9 and so on, so no two workers write the same
            // slot and no lock is needed.
            for (int i = job; i < Count(outcomes); i += jobs) {
                // With 10 seeds, fight 23 belongs to trial 2 and plays with firstSeed + 23. A
                // failure ends this worker's share.
                if (!TryFight(trials[i / seeds], firstSeed + i, outcomes[i])) return false;
            }
            return true;
        });
    }
    if (!AllWorkersSucceed()) throw std::runtime_error("a fight could not be played");

    std::vector<std::vector<Outcome>> byTrial;
    for (auto first = outcomes.begin(); first != outcomes.end(); first += seeds)
        byTrial.emplace_back(first, first + seeds);
    return byTrial;
}

}  // namespace vq
