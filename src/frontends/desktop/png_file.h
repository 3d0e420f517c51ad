// Screenshots written whole or not at all: the PNG is made in memory, written
// to a temporary file beside the target, and renamed over it only once every
// byte is on the disk, so a full disk or a file-size limit never leaves a
// truncated picture where a good one is expected.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontends/desktop/sdl_handles.h"
#include "platform/expected.h"

namespace yashiki::desktop {

// The surface encoded as a PNG file's bytes.
Expected<std::vector<unsigned char>> encode_png(SDL_Surface& surface);

// Puts exactly `bytes` at `file`, replacing the regular file that was there;
// an error names the file and the reason, and leaves the target as it was
// and no temporary behind. A target that exists and is not a regular file
// (/dev/full, a folder) is refused.
std::optional<std::string> write_whole_file(const std::filesystem::path& file,
                                            std::span<const unsigned char> bytes);

}  // namespace yashiki::desktop
