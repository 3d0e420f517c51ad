// A small disk for the save store tests: an SQLite VFS that wraps the
// default one and refuses, with SQLITE_FULL, any write that would grow the
// files past a budget of free bytes. Shrinking or deleting a file gives its
// bytes back, as on a real disk, and the test can free space at any time.
// The shared-memory file SQLite makes beside a save in use counts too, as
// each of this process's connections maps it.
#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace yashiki::test {

class SmallDisk {
  public:
    // Becomes SQLite's default VFS, with `free_bytes` free, until destroyed.
    explicit SmallDisk(std::int64_t free_bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    std::int64_t free_bytes() const;
    void set_free_bytes(std::int64_t bytes);
    // Writes refused so far.
    int refusals() const;
};

}  // namespace yashiki::test
