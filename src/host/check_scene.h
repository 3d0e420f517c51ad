// Checking one scene file with every check the game makes, without playing it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace yashiki {

// The assets folder a scene file belongs to: the folder above its scenes/ folder, if it is in one.
std::optional<std::filesystem::path> assets_of_scene_file(const std::filesystem::path& file);

// Loads the file as the game would; the loader's error, else the pictures it
// shows that the game would refuse to decode (platform/picture_header.h), or
// nothing when it is sound.
std::optional<std::string> check_scene_file(const std::filesystem::path& file,
                                            const std::filesystem::path& assets);

}  // namespace yashiki
