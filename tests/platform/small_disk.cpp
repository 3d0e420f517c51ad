// SmallDisk: every file method forwards to the default VFS's file; writes,
// truncations, size hints and deletions keep the count of free bytes.
#include "platform/small_disk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace yashiki::test {

namespace {

// Simulates a disk with limited space by standing between SQLite and its default VFS. SQLite opens
// files through the vfs_ functions, which give each file the method table below; its calls then go
// to the real file kept behind ours. Calls that grow a file must first take bytes from one shared
// count, and are refused with a full-disk error when too few are left; shrinking and deleting give
// bytes back. The constructor must find the real VFS before any of this is used, and the
// destructor makes it the default again.
struct Disk {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::int64_t free_bytes = 0;
    int refusals = 0;
};

// The callbacks take their state from this one global, so only one SmallDisk can be in use at a
// time.
Disk disk;

// Our file, with the default VFS's file right after it in the same memory.
struct File {
    // Must stay the first member: SQLite holds a pointer to this base, and of() casts it back to
    // the whole File.
    sqlite3_file base;
    // The shared-memory file's regions this file made, and the bytes they take.
    int shm_regions = 0;
    sqlite3_int64 shm_bytes = 0;
    // The real file starts just past this struct, in the extra room that szOsFile asks SQLite to
    // allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}
sqlite3_file* real(sqlite3_file* file) {
    return of(file)->real();
}

// As a full disk answers: SQLite reads errno to say why a write failed.
void refuse() {
    ++disk.refusals;
    errno = ENOSPC;
}

// Asks the real file each time, so the count follows its actual size and no second record of it
// has to be kept up to date.
sqlite3_int64 size_of(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    real(file)->pMethods->xFileSize(real(file), &size);
    return size;
}

// Takes the bytes a file grows by to reach `end`; false when they are not free.
bool grow_to(sqlite3_file* file, sqlite3_int64 end) {
    // Only bytes past the present end cost space. For a file of 4096 bytes, a write ending at
    // 12288 takes 8192, and one ending at 4096 or before takes nothing, even on a full disk.
    const sqlite3_int64 growth = end - size_of(file);
    if (growth <= 0) return true;
    if (growth > disk.free_bytes) {
        refuse();
        return false;
    }
    // Growth is all or nothing: a request that does not fit leaves the count as it was.
    disk.free_bytes -= growth;
    return true;
}

int file_close(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int file_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int file_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // The space is taken before the real write, so a refused write never touches the file.
    if (!grow_to(f, offset + amount)) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int file_truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Read before truncating, because the old size is gone afterwards. Bytes are given back only
    // if the real call succeeds and the file shrank; a truncation to a larger size is charged as
    // growth.
    const sqlite3_int64 before = size_of(f);
    if (!grow_to(f, size)) return SQLITE_FULL;
    const int code = real(f)->pMethods->xTruncate(real(f), size);
    if (code == SQLITE_OK && size < before) disk.free_bytes += before - size;
    return code;
}
int file_sync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
int file_size(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int file_lock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int file_unlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int file_check_lock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int file_control(sqlite3_file* f, int op, void* arg) {
    // SQLite grows a file ahead of a checkpoint by this hint, not by writes.
    if (op == SQLITE_FCNTL_SIZE_HINT && !grow_to(f, *static_cast<sqlite3_int64*>(arg)))
        return SQLITE_FULL;
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int file_sector_size(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int file_device(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// A region of the shared-memory file takes its size on the disk when made.
int file_shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    File* file = of(f);
    // Regions are numbered from 0, so one at or past the count is new. Mapping a region already
    // made, or asking without extend, costs nothing.
    const bool grows = extend && region >= file->shm_regions;
    if (grows && size > disk.free_bytes) {
        refuse();
        // Shared memory has its own error code for a file that cannot be grown, unlike the plain
        // full-disk code of the write path.
        return SQLITE_IOERR_SHMSIZE;
    }
    const int code = real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    if (grows && code == SQLITE_OK) {
        disk.free_bytes -= size;
        file->shm_bytes += size;
        // Set only after success, so a region that failed is charged when it is tried again.
        file->shm_regions = region + 1;
    }
    return code;
}
int file_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void file_shm_barrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int file_shm_unmap(sqlite3_file* f, int delete_flag) {
    const int code = real(f)->pMethods->xShmUnmap(real(f), delete_flag);
    // The bytes come back only when the shared-memory file is deleted; after a plain unmap it
    // still takes up the disk. The file's own tallies are cleared either way, so the same bytes
    // cannot be returned twice.
    if (code == SQLITE_OK && delete_flag) disk.free_bytes += of(f)->shm_bytes;
    of(f)->shm_bytes = 0;
    of(f)->shm_regions = 0;
    return code;
}
// Memory-mapped reads would bypass nothing we count, but keep it simple: none.
int file_fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite that no mapping is available, and it falls back to
    // ordinary reads.
    return SQLITE_OK;
}
int file_unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// The entries are matched by position, so their order must be that of sqlite3_io_methods. The
// leading 3 is the structure version that includes the shared-memory and the fetch methods.
const sqlite3_io_methods kMethods = {
    3,
    file_close,
    file_read,
    file_write,
    file_truncate,
    file_sync,
    file_size,
    file_lock,
    file_unlock,
    file_check_lock,
    file_control,
    file_sector_size,
    file_device,
    file_shm_map,
    file_shm_lock,
    file_shm_barrier,
    file_shm_unmap,
    file_fetch,
    file_unfetch,
};

int vfs_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    File* ours = of(file);
    // The memory comes from SQLite, so the fields are set by hand before anything reads them.
    ours->base.pMethods = nullptr;
    ours->shm_regions = 0;
    ours->shm_bytes = 0;
    const int code = disk.real->xOpen(disk.real, name, ours->real(), flags, out_flags);
    // SQLite calls xClose after a failed open too if pMethods is set. Ours is therefore set
    // exactly when the real file's is, so the real file is closed if it needs closing and is not
    // called when it has no methods.
    if (ours->real()->pMethods != nullptr) ours->base.pMethods = &kMethods;
    return code;
}

int vfs_delete(sqlite3_vfs*, const char* name, int sync_dir) {
    struct stat info {};
    // The size has to be read before the deletion. A file that was not there gives nothing back.
    const bool had = stat(name, &info) == 0;
    const int code = disk.real->xDelete(disk.real, name, sync_dir);
    if (code == SQLITE_OK && had) disk.free_bytes += info.st_size;
    return code;
}

int vfs_access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return disk.real->xAccess(disk.real, name, flags, out);
}
int vfs_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return disk.real->xFullPathname(disk.real, name, size, out);
}
int vfs_randomness(sqlite3_vfs*, int size, char* out) {
    return disk.real->xRandomness(disk.real, size, out);
}
int vfs_sleep(sqlite3_vfs*, int microseconds) {
    return disk.real->xSleep(disk.real, microseconds);
}
int vfs_current_time(sqlite3_vfs*, double* out) {
    return disk.real->xCurrentTime(disk.real, out);
}
int vfs_last_error(sqlite3_vfs*, int size, char* out) {
    return disk.real->xGetLastError(disk.real, size, out);
}
int vfs_current_time_int64(sqlite3_vfs*, sqlite3_int64* out) {
    return disk.real->xCurrentTimeInt64(disk.real, out);
}

}  // namespace

SmallDisk::SmallDisk(std::int64_t free_bytes) {
    // Has to come before our own registration: once ours is the default, this lookup would return
    // it, and each call would forward to itself.
    disk.real = sqlite3_vfs_find(nullptr);
    disk.free_bytes = free_bytes;
    disk.refusals = 0;
    sqlite3_vfs& vfs = disk.vfs;
    vfs.iVersion = 2;
    // Room for both files in one block, ours first and the real one after it, as File::real()
    // expects.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + disk.real->szOsFile;
    vfs.mxPathname = disk.real->mxPathname;
    vfs.zName = "yashiki-small-disk";
    vfs.xOpen = vfs_open;
    vfs.xDelete = vfs_delete;
    vfs.xAccess = vfs_access;
    vfs.xFullPathname = vfs_full_pathname;
    vfs.xRandomness = vfs_randomness;
    vfs.xSleep = vfs_sleep;
    vfs.xCurrentTime = vfs_current_time;
    vfs.xGetLastError = vfs_last_error;
    vfs.xCurrentTimeInt64 = vfs_current_time_int64;
    // The 1 makes this the default, so databases opened without naming a VFS use it with no change
    // to the code that opens them.
    sqlite3_vfs_register(&vfs, 1);
}

SmallDisk::~SmallDisk() {
    sqlite3_vfs_unregister(&disk.vfs);
    // Registering a VFS that is already known does no harm; it just makes the real one the default
    // again.
    sqlite3_vfs_register(disk.real, 1);
}

std::int64_t SmallDisk::free_bytes() const {
    return disk.free_bytes;
}
// Replaces the count outright, so a test can fill the disk or free space while files are open. The
// number of refusals is kept.
void SmallDisk::set_free_bytes(std::int64_t bytes) {
    disk.free_bytes = bytes;
}
int SmallDisk::refusals() const {
    return disk.refusals;
}

}  // namespace yashiki::test
