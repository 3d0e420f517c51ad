// What the parts of the scene loader share: places in a file, the list of
// problems found, and the state of one scene being built.
//
// Only the scene_loader*.cpp files include this.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/component_registry.h"
#include "platform/expected.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace yashiki::scene_loading {

using Json = nlohmann::json;

// Limits that keep a hostile or broken file from exhausting the stack or the memory.
inline constexpr std::size_t kMaxFileBytes = 32u << 20;
inline constexpr int kMaxJsonNesting = 256;
inline constexpr int kMaxObjectDepth = 64;
inline constexpr std::size_t kMaxFiles = 256;
inline constexpr std::size_t kMaxProblems = 30;

// A place in a scene file: the file as the loader was given it, and a JSON pointer.
struct Where {
    std::string file;
    std::string pointer;

    Where at(std::string_view key) const;
    Where at(std::size_t index) const;
    std::string text() const;
};

class Problems {
  public:
    void add(const Where& where, std::string_view what);
    // A problem whose place is not a JSON pointer, such as a line and column.
    void add_line(std::string line);
    bool empty() const { return lines_.empty(); }
    // Once full, further problems are dropped; callers may stop looking.
    bool full() const { return lines_.size() >= kMaxProblems; }
    std::string joined() const;

  private:
    std::vector<std::string> lines_;
    bool dropped_ = false;
};

// The parsed document of a file, or nullopt once the reason is in `problems`.
std::optional<Json> read_json_file(const std::filesystem::path& file, const std::string& shown,
                                   Problems& problems);

// How a value reads in a message: 1.5, "text", an array.
std::string describe(const Json& value);
// "an integer", "a picture".
std::string with_article(std::string_view noun);
// A name or key as a message shows it: in quotes, escaped, cut short if long.
std::string in_quotes(std::string_view text);
// `; did you mean "y"?` when a candidate is close to `word`, else empty.
std::string did_you_mean(std::string_view word, std::span<const std::string_view> candidates);
// Records each key of `object` that is not in `allowed`.
void check_keys(const Json& object, const Where& where, std::span<const std::string_view> allowed,
                Problems& problems);

// Scalar readers: the value, or an error saying what was expected and what was found.
Expected<bool> bool_value(const Json& value);
Expected<int> int_value(const Json& value);
Expected<float> float_value(const Json& value);
Expected<std::string> string_value(const Json& value);
Expected<Color> color_value(const Json& value);
// An array of between `min_count` and `max_count` numbers; `shape` is how the message shows it.
Expected<std::vector<float>> floats_value(const Json& value, std::size_t min_count,
                                          std::size_t max_count, std::string_view shape);

struct PendingReference {
    Where where;
    std::string name;
    SceneObject** object = nullptr;  // an object field or an entry of an object list
    SoundSource** source = nullptr;  // a sound source field
};

struct HandlerSpec {
    std::string object;  // empty for "Type.Handler"
    const ComponentType* type = nullptr;
    const HandlerDesc* handler = nullptr;
};

struct PendingBinding {
    Where where;
    SceneObject* object = nullptr;
    HandlerSpec reference;
};

// What loads have learnt of the files, when a library keeps it.
struct FileMemo {
    std::map<std::filesystem::path, std::shared_ptr<const Json>> documents;
    std::map<std::filesystem::path, std::filesystem::path> canonical;
    std::set<std::filesystem::path> files;
};

// The file system as the loader asks it, through the memo when there is one.
class SceneFiles {
  public:
    explicit SceneFiles(FileMemo* memo) : memo_(memo) {}
    std::filesystem::path canonical(const std::filesystem::path& path) const;
    bool is_file(const std::filesystem::path& path) const;
    // The parsed document, shared with the memo when there is one; null once
    // the reason is in `problems`.
    std::shared_ptr<const Json> read(const std::filesystem::path& file, const std::string& shown,
                                     Problems& problems) const;

  private:
    FileMemo* memo_;
};

struct LoadState {
    SceneFiles files;
    const ComponentRegistry& registry;
    AssetLibrary& assets;
    Runtime& runtime;
    Scene& scene;
    Problems problems;
    // Where each object's name was written, for the message about a duplicate.
    std::map<std::string, std::string, std::less<>> declared_at;
    std::set<const SceneObject*> with_sound;
    std::vector<PendingReference> references;
    std::vector<PendingBinding> bindings;
};

void report(LoadState& state, const Where& where, std::string_view what);

// PICTURE: an asset path or a placeholder object; nullopt once reported.
std::optional<const Picture*> read_picture(const Json& value, const Where& where, LoadState& state);
std::optional<const SoundClip*> read_clip(const Json& value, const Where& where, LoadState& state);

// Builds each object of `list` (the array at `where`) under `parent`, whose depth is `depth`.
void build_objects(const Json& list, const Where& where, SceneObject* parent, int depth,
                   LoadState& state);
// "unknown component type" with the nearest registered name.
std::string unknown_type(std::string_view name, const ComponentRegistry& registry);
void build_component(const Json& entry, const Where& where, SceneObject& object, LoadState& state);
// A handler name as a button lists it, checked against the component tables.
std::optional<HandlerSpec> parse_handler_spec(const Json& value, const Where& where,
                                              LoadState& state);

// Once every file is read: fills object and source fields and binds buttons.
void resolve_references(LoadState& state);
void resolve_bindings(LoadState& state);
// `no object named "X"` + `context`, with a near name among the scene's objects.
std::string no_such_object(std::string_view name, const Scene& scene, std::string_view context);

}  // namespace yashiki::scene_loading
