// Pictures and sound clips, loaded once per path and shared by identity.
//
// A scene refers to an asset by its path under the assets folder; every
// reference to the same path yields the same object, so "does this image show
// entry i of that list" is a pointer comparison. A picture may instead be a
// placeholder: a labelled, coloured rectangle that stands in for art not yet
// drawn; or a text: the label alone, in its colour, on a clear ground.
//
// A picture that carries words has one copy per language, at lang/<code>/<path>
// (see docs/scene-format.md); the library's language picks which copy a path
// resolves to, and a path with no copy in that language resolves to the common
// file at <path>. Switching language re-points every picture already asked for,
// so the pictures stay the same objects and the game keeps its place.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.h"
#include "platform/geometry.h"

namespace yashiki {

struct Picture {
    std::string key;             // the asset path, or "placeholder:LABEL" for a placeholder
    std::filesystem::path file;  // the copy in the library's language; empty for a placeholder or a text
    std::string label;           // what a placeholder names; a text's words
    Color color;                 // a placeholder's fill; a text's ink
    // A text, set left-aligned and wrapped so that this many lines fill its
    // height (smaller if its words need more); 0 for a file or a placeholder.
    int text_lines = 0;
    bool text() const { return text_lines > 0; }
    bool placeholder() const { return file.empty() && !text(); }
};

struct SoundClip {
    std::string key;
    std::filesystem::path file;
};

// The languages the game is drawn in; the first is the one a player gets unless asked otherwise.
inline constexpr std::string_view kLanguages[] = {"en", "ja"};
bool known_language(std::string_view code);

class AssetLibrary {
  public:
    explicit AssetLibrary(std::filesystem::path root, std::string language = "en")
        : root_(std::move(root)), language_(std::move(language)) {}

    const std::filesystem::path& root() const { return root_; }
    const std::string& language() const { return language_; }
    // Re-points every picture to its copy in `code`; what is wrong (changing nothing) for an
    // unknown language or when a picture asked for so far has no file in it.
    std::optional<std::string> set_language(std::string_view code);
    // Where the picture at `path` is in `code`: its copy there, else the common file.
    Expected<std::filesystem::path> picture_file(std::string_view path,
                                                 std::string_view code) const;

    // The picture at a path relative to the assets folder; an error if no such file exists.
    Expected<const Picture*> picture(std::string_view path);
    // The placeholder with this label; one object per label, the first colour asked wins.
    const Picture* placeholder(std::string_view label, Color color);
    Expected<const SoundClip*> clip(std::string_view path);
    // Every picture asked for so far, placeholders included, in the order of their keys.
    std::vector<const Picture*> pictures() const;

  private:
    Expected<std::filesystem::path> existing_file(std::string_view path) const;

    std::filesystem::path root_;
    std::string language_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
};

}  // namespace yashiki
