// Interning of pictures and clips by path.
#include "platform/assets.h"

#include <system_error>
#include <utility>

namespace yashiki {

namespace {

// Returns the error text for a refused path and nullopt for an acceptable one. The check is purely
// lexical: "a/../b.png" normalises to "b.png" and passes, while "a/../../b.png" becomes "../b.png"
// and is refused.
std::optional<std::string> outside_assets(std::string_view path) {
    std::filesystem::path relative{path};
    if (path.empty() || relative.is_absolute() ||
        relative.lexically_normal().string().starts_with(".."))
        return "asset path \"" + std::string(path) + "\" must be relative to the assets folder";
    return std::nullopt;
}

bool is_file(const std::filesystem::path& file) {
    // With an error code the query doesn't throw; a path that can't be examined counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

Expected<std::filesystem::path> AssetLibrary::existing_file(std::string_view path) const {
    if (auto outside = outside_assets(path)) return Error{*outside};
    std::filesystem::path file = root_ / std::filesystem::path{path};
    if (!is_file(file))
        return Error{"asset file \"" + std::string(path) + "\" does not exist under " +
                     root_.string()};
    return file;
}

bool known_language(std::string_view code) {
    for (std::string_view known : kLanguages)
        if (code == known) return true;
    return false;
}

// Takes the language as an argument instead of reading language_, so set_language can try a new
// one before committing to it.
Expected<std::filesystem::path> AssetLibrary::picture_file(std::string_view path,
                                                           std::string_view code) const {
    if (auto outside = outside_assets(path)) return Error{*outside};
    // For "ui/a.png" in "ja", lang/ja/ui/a.png is tried first, then ui/a.png.
    std::filesystem::path copy = root_ / "lang" / std::string(code) / std::filesystem::path{path};
    if (is_file(copy)) return copy;
    if (is_file(root_ / std::filesystem::path{path})) return root_ / std::filesystem::path{path};
    return Error{"asset file \"" + std::string(path) + "\" does not exist under " + root_.string() +
                 ", nor its copy in lang/" + std::string(code)};
}

// A hit returns without touching the disk. A failed lookup stores nothing, so a later call looks
// again.
Expected<const Picture*> AssetLibrary::picture(std::string_view path) {
    if (auto found = pictures_.find(path); found != pictures_.end()) return found->second.get();
    auto file = picture_file(path, language_);
    if (!file) return Error{file.error()};
    auto picture = std::make_unique<Picture>(Picture{std::string(path), *file, {}, {}});
    // Taken before the move below empties the unique_ptr; the Picture itself stays at this
    // address, owned by the map.
    const Picture* result = picture.get();
    pictures_.emplace(std::string(path), std::move(picture));
    return result;
}

std::optional<std::string> AssetLibrary::set_language(std::string_view code) {
    if (!known_language(code)) return "unknown language \"" + std::string(code) + "\"";
    // New files are gathered here first, so an early error return leaves every picture and
    // language_ as they were.
    std::map<Picture*, std::filesystem::path> moved;
    for (auto& [key, picture] : pictures_) {
        // A placeholder's key is not a path, so looking it up would fail the whole switch.
        if (picture->placeholder()) continue;
        auto file = picture_file(key, code);
        if (!file) return file.error();
        moved[picture.get()] = *file;
    }
    // Only the file changes, so pointers already handed out stay valid.
    for (auto& [picture, file] : moved)
        picture->file = file;
    language_ = std::string(code);
    return std::nullopt;
}

const Picture* AssetLibrary::placeholder(std::string_view label, Color color) {
    // The prefix keeps a label apart from an asset path of the same spelling, since both share
    // pictures_.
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

// Clips resolve through existing_file, with no language copies, so set_language leaves them alone.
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
