// The lock over the solver's graph: shared for look-ups and ways, sole for
// changes, held for microseconds a few times each step by every worker.
//
// It spins rather than sleeps. A sleeping lock hands over through the kernel
// at each release, and with every core stepping a game that hand-over, not
// the work under the lock, set the pace: the workers queued behind each other.
// A writer waiting keeps new readers out, so that ways looked up all the time
// do not hold back what a worker has found.
#pragma once

#include <atomic>
#include <thread>

namespace yashiki::solver {

class GraphLock {
  public:
    void lock() {
        writers_waiting_.fetch_add(1, std::memory_order_relaxed);
        for (int spins = 0;; ++spins) {
            int free = 0;
            if (state_.compare_exchange_weak(free, kWriter, std::memory_order_acquire)) break;
            back_off(spins);
        }
        writers_waiting_.fetch_sub(1, std::memory_order_relaxed);
    }
    void unlock() { state_.store(0, std::memory_order_release); }

    void lock_shared() {
        for (int spins = 0;; ++spins) {
            int readers = state_.load(std::memory_order_relaxed);
            if (readers != kWriter && writers_waiting_.load(std::memory_order_relaxed) == 0 &&
                state_.compare_exchange_weak(readers, readers + 1, std::memory_order_acquire))
                return;
            back_off(spins);
        }
    }
    void unlock_shared() { state_.fetch_sub(1, std::memory_order_release); }

  private:
    static constexpr int kWriter = -1;
    // Yields now and then, for a machine with fewer cores than workers.
    static void back_off(int spins) {
        if (spins % 64 == 63) std::this_thread::yield();
    }

    // The readers holding the lock, or kWriter.
    std::atomic<int> state_{0};
    std::atomic<int> writers_waiting_{0};
};

}  // namespace yashiki::solver
