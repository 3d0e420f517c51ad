// Encoding PNGs into memory and replacing files whole.
#include "frontends/desktop/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace yashiki::desktop {

namespace {

// An SDL stream that appends what is written to a byte vector.
struct MemoryWriter {
    // Refers to the vector in encode_png(), which has to outlive the stream.
    std::vector<unsigned char>& bytes;
    // The next write position; a seek may put it past the end.
    std::size_t at = 0;
};

MemoryWriter& writer_of(SDL_RWops* stream) {
    // encode_png() stores this pointer before any callback can run.
    return *static_cast<MemoryWriter*>(stream->hidden.unknown.data1);
}

Sint64 memory_size(SDL_RWops* stream) {
    return static_cast<Sint64>(writer_of(stream).bytes.size());
}

Sint64 memory_seek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryWriter& w = writer_of(stream);
    // With 100 bytes held, an offset of -10 from the end gives position 90.
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(w.at)
                                          : static_cast<Sint64>(w.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of a PNG in memory");
    w.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(w.at);
}

size_t memory_write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemoryWriter& w = writer_of(stream);
    const auto* from = static_cast<const unsigned char*>(data);
    std::size_t n = size * count;
    // An empty write succeeds without touching data, which may then be null.
    if (n == 0) return count;
    // The vector grows but never shrinks: with 100 bytes, writing 4 at 8 patches them in place,
    // while 4 at 98 makes 102. A gap left by a seek is filled with zeros.
    if (w.bytes.size() < w.at + n) w.bytes.resize(w.at + n);
    std::memcpy(w.bytes.data() + w.at, from, n);
    w.at += n;
    return count;
}

size_t memory_read(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("a PNG in memory is only written");
    return 0;
}

int memory_close(SDL_RWops* stream) {
    // Frees the stream alone, since the writer lives on encode_png()'s stack.
    SDL_FreeRW(stream);
    return 0;
}

std::string reason(int error) {
    return std::strerror(error);
}

// Writes every byte to `fd`, through short writes and interruptions; the errno of a failure.
int write_all(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // Zero progress is reported as an error, or the loop could spin forever.
        if (written == 0) return EIO;
        // A short write of 10 bytes out of 100 leaves the last 90 for the next round.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// Writes the temporary file in full and closes it; the errno of the first failure.
int fill_and_close(int fd, std::span<const unsigned char> bytes) {
    int error = write_all(fd, bytes);
    // mkstemp creates the file readable by its owner only; this opens reading to others.
    if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The descriptor is closed even after a failure, but an earlier error is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

Expected<std::vector<unsigned char>> encode_png(SDL_Surface& surface) {
    std::vector<unsigned char> bytes;
    MemoryWriter writer{bytes};
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return Error{std::string("no stream for the PNG: ") + SDL_GetError()};
    stream->size = memory_size;
    stream->seek = memory_seek;
    stream->read = memory_read;
    stream->write = memory_write;
    stream->close = memory_close;
    stream->hidden.unknown.data1 = &writer;
    // The final 1 hands the stream over to be closed, which ends in memory_close(), so it is not
    // freed here.
    if (IMG_SavePNG_RW(&surface, stream, 1) != 0)
        return Error{std::string("cannot encode the PNG: ") + IMG_GetError()};
    return bytes;
}

std::optional<std::string> write_whole_file(const std::filesystem::path& file,
                                            std::span<const unsigned char> bytes) {
    // Renaming over a device or a folder would replace it, not write to it.
    std::error_code ec;
    auto type = std::filesystem::status(file, ec).type();
    // A file that does not exist yet sets ec and passes, so new files can be created.
    if (!ec && type != std::filesystem::file_type::regular)
        return file.string() + ": cannot be written: not a regular file";
    // The temporary shares the target's folder because rename works only within one file system;
    // shot.png gives ./.shot.png.XXXXXX.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the X's in place, so temporary then holds the real name for the rename and
    // the unlink.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return file.string() + ": cannot be written: " + reason(errno);
    int error = fill_and_close(fd, bytes);
    // Rename swaps the name in one step, so a reader finds either the old file or the full new
    // one.
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) return std::nullopt;
    ::unlink(temporary.c_str());
    return file.string() + ": cannot be written: " + reason(error);
}

}  // namespace yashiki::desktop
