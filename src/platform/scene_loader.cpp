// The scene library: reads a scene's file and the files it includes, then
// binds the names that may point forward, and hands back a scene only if
// nothing was wrong anywhere.
#include "platform/scene_loader.h"

#include <system_error>

#include "platform/scene_loader_internal.h"

namespace yashiki {

namespace {

using namespace scene_loading;
namespace fs = std::filesystem;

// Builds a scene from a top file and its includes. SceneLibrary checks the name and calls
// build_scene, which reads the top file's own keys and lets FileTree create the objects file by
// file. References and button bindings are resolved after that, once all objects exist. The steps
// share one LoadState, whose problem list grows as they go; a scene is returned when that list is
// still empty at the end. SceneFiles stands between them and the disk and remembers answers if it
// was given a FileMemo.
constexpr std::string_view kSceneKeys[] = {"scene", "canvas", "include", "objects"};
// Name and canvas come from the top file alone; an included file may say where its objects hang
// instead.
constexpr std::string_view kIncludedKeys[] = {"parent", "include", "objects"};

// Cycle and repeat checks compare paths, so two spellings of one file must give the same result.
// Links are resolved where the path exists; if the system reports an error, the absolute path with
// "." and ".." folded away has to do.
fs::path canonical_or_normal(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? fs::absolute(path, ec).lexically_normal() : canonical;
}

}  // namespace

fs::path scene_loading::SceneFiles::canonical(const fs::path& path) const {
    if (!memo_) return canonical_or_normal(path);
    // One call both looks the path up and reserves its entry, so the disk is asked just the first
    // time a path is seen.
    auto [it, made] = memo_->canonical.try_emplace(path);
    if (made) it->second = canonical_or_normal(path);
    return it->second;
}

bool scene_loading::SceneFiles::is_file(const fs::path& path) const {
    if (memo_ && memo_->files.contains(path)) return true;
    std::error_code ec;
    bool file = fs::is_regular_file(path, ec);
    // Only a positive answer is kept: a file that is missing now may exist at the next load.
    if (memo_ && file) memo_->files.insert(path);
    return file;
}

std::shared_ptr<const scene_loading::Json> scene_loading::SceneFiles::read(
    const fs::path& file, const std::string& shown, Problems& problems) const {
    if (memo_)
        if (auto it = memo_->documents.find(file); it != memo_->documents.end()) return it->second;
    // A file that cannot be read is asked again next time, to report it again.
    std::optional<Json> read = read_json_file(file, shown, problems);
    if (!read) return nullptr;
    // The document is shared between the memo and the caller, and const because later loads read
    // the same copy.
    auto doc = std::make_shared<const Json>(std::move(*read));
    if (memo_) memo_->documents.emplace(file, doc);
    return doc;
}

namespace {

// Counts the object itself: 0 for no object, 1 for a root, 2 for a root's child.
int depth_of(const SceneObject* object) {
    int depth = 0;
    for (; object != nullptr; object = object->parent())
        ++depth;
    return depth;
}

// Reads a scene file and, depth first, what it includes; refuses cycles,
// repeats, paths outside the assets folder and endless include lists.
class FileTree {
  public:
    FileTree(LoadState& state, const fs::path& top, const std::string& shown)
        : state_(state), root_(state.files.canonical(state.assets.root())) {
        // The top file goes into both lists, so an include that leads back to it is refused as a
        // cycle, and it counts towards kMaxFiles.
        chain_.push_back({state.files.canonical(top), shown});
        read_.emplace(chain_.back().canonical, shown);
    }

    void read_body(const Json& doc, const Where& where, const fs::path& file, SceneObject* parent) {
        // This file's objects are built before its includes are read, because an included file's
        // "parent" is looked up among the objects that exist by then.
        if (auto it = doc.find("objects"); it != doc.end())
            build_objects(*it, where.at("objects"), parent, depth_of(parent), state_);
        auto it = doc.find("include");
        if (it == doc.end()) return;
        if (!it->is_array()) {
            report(state_, where.at("include"),
                   "expected an array of file paths, got " + describe(*it));
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i)
            include((*it)[i], where.at("include").at(i), file);
    }

  private:
    struct Link {
        fs::path canonical;
        std::string shown;
    };

    void include(const Json& entry, const Where& where, const fs::path& from) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            report(state_, where,
                   "expected a file path relative to this file's folder, got " + describe(entry));
            return;
        }
        const std::string& text = entry.get_ref<const std::string&>();
        // System calls end a path at a NUL, so the file opened could differ from the path checked
        // here.
        if (text.find('\0') != std::string::npos) {
            report(state_, where, "a file path may not contain a NUL character");
            return;
        }
        fs::path relative{text};
        if (relative.is_absolute()) {
            report(state_, where,
                   "an include is a path relative to this file's folder, not an absolute one");
            return;
        }
        // Paths count from the including file: "../parts/bar.json" in assets/scenes/Main.json
        // becomes assets/parts/bar.json.
        fs::path target = (from.parent_path() / relative).lexically_normal();
        // All refusals come before the read, so nothing of a refused file is parsed or added to
        // the scene.
        if (auto refused = refusal(target)) return report(state_, where, *refused);
        auto doc = state_.files.read(target, target.string(), state_.problems);
        if (!doc) return;
        Link link{state_.files.canonical(target), target.string()};
        // A file stays in read_ for the rest of the load but is in chain_ only while it and its
        // includes are being read. That is how a repeat is told from a cycle. A file that could
        // not be read enters neither.
        read_.emplace(link.canonical, link.shown);
        chain_.push_back(link);
        read_included(*doc, Where{link.shown, ""}, target);
        chain_.pop_back();
    }

    // Why `target` may not be read as an include, if it may not.
    std::optional<std::string> refusal(const fs::path& target) const {
        fs::path canonical = state_.files.canonical(target);
        // With the root /g/assets, /g/assets/scenes/a.json gives scenes/a.json and passes, while
        // /g/other/a.json gives ../other/a.json and is refused. The path is empty when none can be
        // formed. Since both sides are canonical, a link inside the folder that points out of it
        // is refused too.
        fs::path inside = canonical.lexically_relative(root_);
        if (inside.empty() || *inside.begin() == "..")
            return "include \"" + target.string() + "\" leads outside the assets folder " +
                   root_.string();
        // Checked before read_, which holds these files as well and would give the less helpful
        // "already part of the scene". If A includes B and B includes A, the message shows A -> B
        // -> A.
        for (const Link& link : chain_) {
            if (link.canonical != canonical) continue;
            std::string cycle;
            for (const Link& l : chain_)
                cycle += l.shown + " -> ";
            return "include cycle: " + cycle + target.string();
        }
        if (auto seen = read_.find(canonical); seen != read_.end())
            return seen->second + " is already part of the scene; a file may be included only once";
        // read_ counts the top file and does not yet hold this one, so a full count leaves no room
        // for it.
        if (read_.size() >= kMaxFiles)
            return "a scene may be made of at most " + std::to_string(kMaxFiles) + " files";
        if (!state_.files.is_file(target))
            return "included file \"" + target.string() + "\" does not exist";
        return std::nullopt;
    }

    void read_included(const Json& doc, const Where& where, const fs::path& file) {
        if (!doc.is_object()) {
            report(state_, where, "an included file must hold a JSON object, got " + describe(doc));
            return;
        }
        check_keys(doc, where, kIncludedKeys, state_.problems);
        read_body(doc, where, file, included_parent(doc, where));
    }

    // Null means the file's objects become roots. That is also the result after a bad "parent", so
    // that the file's contents are still checked; the reported problem keeps the scene from being
    // returned.
    SceneObject* included_parent(const Json& doc, const Where& where) {
        auto it = doc.find("parent");
        if (it == doc.end()) return nullptr;
        if (!it->is_string()) {
            report(state_, where.at("parent"), "expected an object name, got " + describe(*it));
            return nullptr;
        }
        const std::string& name = it->get_ref<const std::string&>();
        if (SceneObject* parent = state_.scene.find(name)) return parent;
        report(state_, where.at("parent"),
               no_such_object(name, state_.scene,
                              " is declared before this file; \"parent\" must name an object of "
                              "an including file or of a file included earlier"));
        return nullptr;
    }

    LoadState& state_;
    fs::path root_;
    std::vector<Link> chain_;  // the files being read, outermost first
    std::map<fs::path, std::string> read_;
};

// The file's stem stands in for a missing or mistyped name, which lets reading go on and find
// further problems.
std::string scene_name(const Json& doc, const Where& where, const fs::path& file,
                       Problems& problems) {
    std::string stem = file.stem().string();
    auto it = doc.find("scene");
    if (it == doc.end()) {
        problems.add(where, "a scene file needs \"scene\": its name, " + in_quotes(stem));
        return stem;
    }
    if (!it->is_string()) {
        problems.add(where.at("scene"), "expected the scene's name, got " + describe(*it));
        return stem;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (name != stem)
        problems.add(where.at("scene"),
                     "the scene is called " + in_quotes(name) + " but its file is " +
                         in_quotes(file.filename().string()) + "; make the names equal");
    return name;
}

// Without "canvas" the scene keeps its default size. A value that is not a pair of numbers gets
// the reader's own error; a pair such as [0, 1280] gets the message about positive sizes.
void read_canvas(const Json& doc, const Where& where, Scene& scene, Problems& problems) {
    auto it = doc.find("canvas");
    if (it == doc.end()) return;
    auto size = floats_value(*it, 2, 2, "[width, height]");
    if (size && (*size)[0] > 0 && (*size)[1] > 0)
        scene.set_canvas({(*size)[0], (*size)[1]});
    else
        problems.add(where.at("canvas"),
                     size ? "a canvas needs a positive width and height" : size.error());
}

Expected<std::unique_ptr<Scene>> build_scene(const fs::path& file,
                                             const ComponentRegistry& registry,
                                             AssetLibrary& assets, Runtime& runtime,
                                             FileMemo* memo) {
    Problems problems;
    std::string shown = file.string();
    SceneFiles files(memo);
    auto doc = files.read(file, shown, problems);
    // Only a file that is unreadable or not an object ends the load at once. Later mistakes are
    // collected, so one attempt can report many.
    if (!doc) return Error{problems.joined()};
    Where top{shown, ""};
    if (!doc->is_object())
        return Error{shown + ": a scene file must hold a JSON object, got " + describe(*doc)};
    check_keys(*doc, top, kSceneKeys, problems);
    auto scene = std::make_unique<Scene>(scene_name(*doc, top, file, problems));
    read_canvas(*doc, top, *scene, problems);
    if (!doc->contains("objects"))
        problems.add(top, "a scene file needs \"objects\": an array of objects");
    // The problems found so far move into the state here; from now on state.problems is the list
    // to add to and to test.
    LoadState state{files, registry, assets, runtime, *scene, std::move(problems), {}, {}, {}, {}};
    FileTree(state, file, shown).read_body(*doc, top, file, nullptr);
    // Both steps need the complete scene, since a name may belong to an object from a file read
    // last.
    resolve_references(state);
    resolve_bindings(state);
    if (!state.problems.empty()) return Error{state.problems.joined()};
    return scene;
}

bool plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

Expected<std::unique_ptr<Scene>> SceneLibrary::load(std::string_view name, Runtime& runtime) const {
    // Keeps the result directly inside scenes/: "Title" becomes scenes/Title.json, while
    // "../Title" is refused for its slash.
    if (!plain_file_name(name))
        return Error{"scene name " + in_quotes(name) +
                     " must be a plain file name, without folders"};
    return load_file(assets_.root() / "scenes" / (std::string(name) + ".json"), runtime);
}

SceneLibrary::SceneLibrary(const ComponentRegistry& registry, AssetLibrary& assets)
    : registry_(registry), assets_(assets) {}

// Defined here because deleting the memo needs the full FileMemo type, which the header only
// declares.
SceneLibrary::~SceneLibrary() = default;

void SceneLibrary::keep_files() {
    // A second call keeps the memo and all it has gathered. Until the first call the loader gets
    // null and asks the disk each time.
    if (!memo_) memo_ = std::make_unique<scene_loading::FileMemo>();
}

Expected<std::unique_ptr<Scene>> SceneLibrary::load_file(const std::filesystem::path& file,
                                                         Runtime& runtime) const {
    // The readers never index a value they have not checked; this catches what
    // is left: running out of memory or an unexpected library exception.
    try {
        return build_scene(file, registry_, assets_, runtime, memo_.get());
    } catch (const std::exception& e) {
        return Error{file.string() + ": cannot be loaded: " + e.what()};
    }
}

}  // namespace yashiki
