// Interning of pictures and clips by path.
#include "platform/assets.h"

#include <system_error>

namespace yashiki {

Expected<std::filesystem::path> AssetLibrary::existing_file(std::string_view path) const {
    std::filesystem::path relative{path};
    if (path.empty() || relative.is_absolute() ||
        relative.lexically_normal().string().starts_with(".."))
        return Error{"asset path \"" + std::string(path) +
                     "\" must be relative to the assets folder"};
    std::filesystem::path file = root_ / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return Error{"asset file \"" + std::string(path) + "\" does not exist under " +
                     root_.string()};
    return file;
}

Expected<const Picture*> AssetLibrary::picture(std::string_view path) {
    if (auto found = pictures_.find(path); found != pictures_.end()) return found->second.get();
    auto file = existing_file(path);
    if (!file) return Error{file.error()};
    auto picture = std::make_unique<Picture>(Picture{std::string(path), *file, {}, {}});
    const Picture* result = picture.get();
    pictures_.emplace(std::string(path), std::move(picture));
    return result;
}

const Picture* AssetLibrary::placeholder(std::string_view label, Color color) {
    std::string key = "placeholder:" + std::string(label);
    if (auto found = pictures_.find(key); found != pictures_.end()) return found->second.get();
    auto picture = std::make_unique<Picture>(Picture{key, {}, std::string(label), color});
    const Picture* result = picture.get();
    pictures_.emplace(std::move(key), std::move(picture));
    return result;
}

std::vector<const Picture*> AssetLibrary::pictures() const {
    std::vector<const Picture*> all;
    for (const auto& [key, picture] : pictures_)
        all.push_back(picture.get());
    return all;
}

Expected<const SoundClip*> AssetLibrary::clip(std::string_view path) {
    if (auto found = clips_.find(path); found != clips_.end()) return found->second.get();
    auto file = existing_file(path);
    if (!file) return Error{file.error()};
    auto clip = std::make_unique<SoundClip>(SoundClip{std::string(path), *file});
    const SoundClip* result = clip.get();
    clips_.emplace(std::string(path), std::move(clip));
    return result;
}

}  // namespace yashiki
