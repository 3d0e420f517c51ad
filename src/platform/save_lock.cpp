// SaveLock with flock(2) on "<save>.lock". flock, not fcntl: SQLite takes its
// own fcntl locks on the save, and closing any descriptor of a file drops
// every fcntl lock the process holds on it, while flock locks belong to their
// own open file and conflict even between two stores in one process.
#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace yashiki {

std::filesystem::path SaveLock::file_for(const std::filesystem::path& save) {
    std::filesystem::path lock = save;
    lock += ".lock";
    return lock;
}

SaveLock SaveLock::take(const std::filesystem::path& file) {
    const std::filesystem::path path = file_for(file);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const int refused = errno;
    // An existing lock file in a folder that became read-only still locks.
    if (fd < 0 && (refused == EACCES || refused == EROFS || refused == EPERM))
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {-1, State::Unavailable, path.string() + ": " + std::strerror(refused)};
    int locked;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return {fd, State::Held};
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return {-1, State::HeldElsewhere};
    return {-1, State::Unavailable, path.string() + ": " + std::strerror(error)};
}

SaveLock::SaveLock(SaveLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(other.state_),
      problem_(std::move(other.problem_)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}

SaveLock::~SaveLock() {
    release();
}

void SaveLock::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace yashiki
