// Pictures and sound clips, loaded once per path and shared by identity.
//
// A scene refers to an asset by its path under the assets folder; every
// reference to the same path yields the same object, so "does this image show
// entry i of that list" is a pointer comparison. A picture may instead be a
// placeholder: a labelled, coloured rectangle that stands in for art not yet
// drawn; or a text: the label alone, in its colour, on a clear ground.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/expected.h"
#include "platform/geometry.h"

namespace yashiki {

struct Picture {
    std::string key;             // the asset path, or "placeholder:LABEL" for a placeholder
    std::filesystem::path file;  // empty for a placeholder or a text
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

class AssetLibrary {
  public:
    explicit AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The picture at a path relative to the assets folder; an error if no such file exists.
    Expected<const Picture*> picture(std::string_view path);
    // The placeholder with this label; one object per label, the first colour asked wins.
    const Picture* placeholder(std::string_view label, Color color);
    Expected<const SoundClip*> clip(std::string_view path);

  private:
    Expected<std::filesystem::path> existing_file(std::string_view path) const;

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
};

}  // namespace yashiki
