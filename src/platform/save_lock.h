// One writer per save: a lock on a file beside the save, held for as long as
// the store is open. The kernel lets go of it when the process ends, however
// it ends, so a killed game never leaves its save locked.
#pragma once

#include <filesystem>
#include <string>

namespace yashiki {

class SaveLock {
  public:
    enum class State {
        Held,           // this process writes the save
        HeldElsewhere,  // another process (or another store in this one) writes it
        Unavailable,    // the lock file cannot be made: the folder is not writable
    };

    // Takes the lock of the save at `file`, without waiting.
    static SaveLock take(const std::filesystem::path& file);
    // The lock file of the save at `file`.
    static std::filesystem::path file_for(const std::filesystem::path& save);

    SaveLock() = default;
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    ~SaveLock();

    State state() const { return state_; }
    // Why the lock is unavailable.
    const std::string& problem() const { return problem_; }

  private:
    SaveLock(int fd, State state, std::string problem = {})
        : fd_(fd), state_(state), problem_(std::move(problem)) {}
    void release();

    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace yashiki
