// Helpers shared by the save store tests: a temporary folder per test, a
// warning sink for SaveStore, and running a check in a child process (to drop
// root's privileges or limit file sizes without touching the test runner).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlite_store.h"

namespace yashiki::test {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yashiki-store-XXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code error;
        // Tests make files and folders read-only; give them back before removal.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::vector<std::string>& warnings() {
    static std::vector<std::string> seen;
    return seen;
}
inline std::vector<SaveStatus>& statuses() {
    static std::vector<SaveStatus> seen;
    return seen;
}
// Hears a SaveStore's reports: their messages go to warnings() too.
inline void record_status(const SaveStatus& status) {
    statuses().push_back(status);
    warnings().push_back(status.message);
}

inline std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Commits `values` to the store at `file` in one frame, as a finished run would.
inline void save(const std::filesystem::path& file, const StoreValues& values) {
    auto opened = SqliteStoreBackend::open(file);
    EXPECT_FALSE(opened.status) << opened.status->message;
    SaveStore store(std::move(opened.backend));
    for (const auto& [key, value] : values)
        store.set(key, value);
    store.commit();
}

// What run_in_child reports when the child could not become an ordinary user.
inline constexpr std::string_view kNoUnprivilegedUser = "cannot drop root privileges";

enum class As { self, unprivileged };

// Runs `body` in a forked child and returns what it returned: empty when all
// its checks held, else what failed. `As::unprivileged` first turns a root
// child into "nobody", whom file permissions bind.
inline std::string run_in_child(const std::function<std::string()>& body, As as = As::self) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        warnings().clear();
        statuses().clear();
        std::string result;
        if (as == As::unprivileged && geteuid() == 0 &&
            (setgid(65534) != 0 || setuid(65534) != 0)) {
            result = kNoUnprivilegedUser;
        } else {
            result = body();
        }
        if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child died with signal " + std::to_string(WTERMSIG(status));
    return result;
}

}  // namespace yashiki::test
