// Building scene objects from their JSON: one small reader per object key.
#include <algorithm>

#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

using Apply = void (*)(const Json& value, const Where& where, SceneObject& object,
                       LoadState& state);

// Bridges bool_value to the problem list: a failure is recorded with its place and comes back as
// nullopt, and the caller then leaves the object's flag untouched and loading goes on.
std::optional<bool> read_bool(const Json& value, const Where& where, LoadState& state) {
    auto flag = bool_value(value);
    if (!flag) report(state, where, flag.error());
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

// Same bridge for number lists. On success the result holds between min_count and max_count
// entries, which is what lets callers index it without checking.
std::optional<std::vector<float>> read_floats(const Json& value, const Where& where,
                                              std::size_t min_count, std::size_t max_count,
                                              std::string_view shape, LoadState& state) {
    auto numbers = floats_value(value, min_count, max_count, shape);
    if (!numbers) report(state, where, numbers.error());
    return numbers ? std::optional<std::vector<float>>(*numbers) : std::nullopt;
}

// Reports before returning false, so a caller just returns and adds no second message.
bool is_object(const Json& value, const Where& where, LoadState& state) {
    if (!value.is_object()) report(state, where, "expected an object, got " + describe(value));
    return value.is_object();
}

bool is_array(const Json& value, const Where& where, LoadState& state) {
    if (!value.is_array()) report(state, where, "expected an array, got " + describe(value));
    return value.is_array();
}

void apply_shown(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    if (auto flag = read_bool(value, where, state)) object.set_shown(*flag);
}

void apply_clip(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    if (auto flag = read_bool(value, where, state)) object.set_clips(*flag);
}

void apply_blocker(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    if (auto flag = read_bool(value, where, state)) object.set_blocks_touches(*flag);
}

void apply_position(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    // Two or three entries are guaranteed here; the third defaults to 0, so [10, 20] becomes (10,
    // 20, 0).
    if (auto p = read_floats(value, where, 2, 3, "[x, y] or [x, y, z]", state))
        object.set_position({(*p)[0], (*p)[1], p->size() == 3 ? (*p)[2] : 0});
}

void apply_scale(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    // A bare number is handled first so that one beyond the range of a float gets float_value's
    // own message instead of one about the array's shape. The number serves both axes: 2 becomes
    // {2, 2}.
    if (value.is_number()) {
        auto s = float_value(value);
        if (s)
            object.set_scale({*s, *s});
        else
            report(state, where, s.error());
    } else if (auto s = read_floats(value, where, 2, 2, "a number or [sx, sy]", state)) {
        object.set_scale({(*s)[0], (*s)[1]});
    }
}

void apply_size(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    auto s = read_floats(value, where, 2, 2, "[width, height]", state);
    if (!s) return;
    // Zero is accepted. One negative side rejects the pair, so the size is never half applied.
    if ((*s)[0] < 0 || (*s)[1] < 0)
        report(state, where, "a width or height cannot be negative");
    else
        object.set_size({(*s)[0], (*s)[1]});
}

void apply_image(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    static constexpr std::string_view kKeys[] = {"picture", "color"};
    if (!is_object(value, where, state)) return;
    check_keys(value, where, kKeys, state.problems);
    ImageElement image;
    // A picture that fails has been reported by read_picture; the element keeps its default and
    // reading goes on, so a bad colour is found in the same run.
    if (auto it = value.find("picture"); it != value.end())
        if (auto picture = read_picture(*it, where.at("picture"), state)) image.picture = *picture;
    if (auto it = value.find("color"); it != value.end()) {
        auto color = color_value(*it);
        if (color)
            image.color = *color;
        else
            report(state, where.at("color"), color.error());
    }
    // Assigned after both keys are read and whether or not they were present, so an empty JSON
    // object still gives the scene object an image.
    object.image() = image;
}

void apply_sound(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    static constexpr std::string_view kKeys[] = {"music", "volume"};
    if (!is_object(value, where, state)) return;
    check_keys(value, where, kKeys, state.problems);
    // Recorded before the keys are read, so an empty sound, or one with a bad volume, still counts
    // as having a sound.
    state.with_sound.insert(&object);
    if (auto it = value.find("music"); it != value.end())
        if (auto clip = read_clip(*it, where.at("music"), state)) object.sound().music = *clip;
    if (auto it = value.find("volume"); it != value.end()) {
        // A value that is not a number and one out of range share a message: 1.5 gives "expected a
        // volume from 0 to 1, got 1.5". Both ends of the range are allowed.
        auto volume = float_value(*it);
        if (volume && *volume >= 0 && *volume <= 1)
            object.sound().volume = *volume;
        else
            report(state, where.at("volume"),
                   "expected a volume from 0 to 1, got " + describe(*it));
    }
}

void apply_button(const Json& value, const Where& where, SceneObject& object, LoadState& state) {
    if (!is_array(value, where, state)) return;
    // Set before the list is read, so an empty list still makes a button, one with no handlers.
    object.button() = Button{};
    // Handlers are queued here and bound by resolve_bindings once every file is read, because the
    // object a handler names may not exist yet. Each entry holds a raw pointer to this object,
    // which must stay valid until then.
    for (std::size_t i = 0; i < value.size(); ++i)
        if (auto reference = parse_handler_spec(value[i], where.at(i), state))
            state.bindings.push_back({where.at(i), &object, *reference});
}

void apply_components(const Json& value, const Where& where, SceneObject& object,
                      LoadState& state) {
    if (!is_array(value, where, state)) return;
    // A bad entry does not end the loop, so problems in later components are found too.
    for (std::size_t i = 0; i < value.size(); ++i)
        build_component(value[i], where.at(i), object, state);
}

struct ObjectKey {
    std::string_view key;
    Apply apply;  // nullptr: read by build_object itself
};

// The order of this table, not of the file, is the order in which keys are applied. It also feeds
// the list of allowed keys, so a new row is accepted by check_keys at once; a row with nullptr
// needs its own handling in build_object.
constexpr ObjectKey kObjectKeys[] = {
    {"name", nullptr},
    {"shown", apply_shown},
    {"position", apply_position},
    {"scale", apply_scale},
    {"size", apply_size},
    {"image", apply_image},
    {"button", apply_button},
    {"clip", apply_clip},
    {"blocker", apply_blocker},
    {"sound", apply_sound},
    {"components", apply_components},
    {"children", nullptr},
};

// Derived from the table so that the allowed keys and their readers cannot drift apart. The vector
// is static because the returned span points into it.
std::span<const std::string_view> object_key_names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const ObjectKey& k : kObjectKeys)
            all.push_back(k.key);
        return all;
    }();
    return names;
}

std::optional<std::string> object_name(const Json& json, const Where& where, LoadState& state) {
    auto it = json.find("name");
    if (it == json.end()) {
        report(state, where, "an object needs a \"name\"");
        return std::nullopt;
    }
    // The type is tested first, since get_ref throws when the value is not a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        report(state, where.at("name"), "expected a non-empty string, got " + describe(*it));
        return std::nullopt;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (name.find(':') != std::string::npos) {
        report(state, where.at("name"),
               "an object name may not contain ':', which separates object and type in handler "
               "names");
        return std::nullopt;
    }
    return name;
}

SceneObject* create_named(const Json& json, const Where& where, SceneObject* parent,
                          LoadState& state) {
    auto name = object_name(json, where, state);
    if (!name) return nullptr;
    // A null result is taken to mean that the name is in use, and declared_at then supplies the
    // place of the earlier object.
    SceneObject* object = state.scene.create_object(*name, parent);
    if (object == nullptr) {
        report(state, where.at("name"),
               "the object name " + in_quotes(*name) + " is already used at " +
                   state.declared_at[*name] + "; names must be unique within a scene");
        return nullptr;
    }
    // Stored after creation succeeds, so the recorded place stays that of the first object with
    // the name.
    state.declared_at.emplace(*name, where.at("name").text());
    return object;
}

// Creates the object, applies its keys, then descends into its children. An object without a
// usable name is dropped with its whole subtree, so problems further down stay unreported until
// the name is right.
void build_object(const Json& json, const Where& where, SceneObject* parent, int depth,
                  LoadState& state) {
    if (!is_object(json, where, state)) return;
    // Checked before anything is created; this bounds the recursion between build_object and
    // build_objects. Depth 64 is built, 65 is reported and its children are not visited.
    if (depth > kMaxObjectDepth) {
        report(state, where,
               "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                   " levels; flatten the tree");
        return;
    }
    // Done before the name is read, so unknown keys are reported even when the object cannot be
    // created.
    check_keys(json, where, object_key_names(), state.problems);
    SceneObject* object = create_named(json, where, parent, state);
    if (object == nullptr) return;
    for (const ObjectKey& k : kObjectKeys)
        if (auto it = json.find(k.key); k.apply != nullptr && it != json.end())
            k.apply(*it, where.at(k.key), *object, state);
    // Passes this object's own depth; build_objects adds the one for the next level.
    if (auto it = json.find("children"); it != json.end())
        build_objects(*it, where.at("children"), object, depth, state);
}

}  // namespace

// `depth` belongs to the parent, so a list started with 0 builds its objects at depth 1.
void build_objects(const Json& list, const Where& where, SceneObject* parent, int depth,
                   LoadState& state) {
    if (!is_array(list, where, state)) return;
    for (std::size_t i = 0; i < list.size(); ++i)
        build_object(list[i], where.at(i), parent, depth + 1, state);
}

}  // namespace yashiki::scene_loading
