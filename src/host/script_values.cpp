// Reading, comparing and assigning the values of fields that script lines name.
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/script_fields.h"
#include "host/script_slot.h"

namespace yashiki::script {

namespace {

// Relative for wanted values above 1 in size and absolute below; see close_to.
constexpr float kTolerance = 1e-4f;

// The cast is unchecked: T must be the type that the slot's kind stands for, so callers look at
// `kind` first.
template <class T>
T& at(const Slot& slot) {
    return *static_cast<T*>(slot.at);
}

// Gives each entry of a list the kind it is shown as. Kinds that are not lists come back
// unchanged.
FieldKind element_kind(FieldKind list) {
    switch (list) {
        case FieldKind::IntList:
            return FieldKind::Int;
        case FieldKind::ObjectList:
            return FieldKind::Object;
        case FieldKind::PictureList:
            return FieldKind::Picture;
        default:
            return list;
    }
}

// A sound source is identified by the object that holds it, so this compares addresses across the
// objects of the world's scenes. A null source matches none of them and gives null.
const SceneObject* owner_of(const World& world, const SoundSource* source) {
    for (const Scene* scene : scenes_of(world))
        for (auto& object : scene->objects())
            if (&object->sound() == source) return object.get();
    return nullptr;
}

// The name or asset key a pointer slot holds; nothing when it is null.
std::optional<std::string> name_in(const World& world, const Slot& slot) {
    switch (slot.kind) {
        case FieldKind::Object: {
            auto* o = at<SceneObject*>(slot);
            return o ? std::optional(o->name()) : std::nullopt;
        }
        case FieldKind::Picture: {
            auto* p = at<const Picture*>(slot);
            return p ? std::optional(p->key) : std::nullopt;
        }
        case FieldKind::Clip: {
            auto* c = at<const SoundClip*>(slot);
            return c ? std::optional(c->key) : std::nullopt;
        }
        // Only sound sources may reach this case. Callers handle numbers, strings and lists before
        // calling, because the cast would misread them.
        default: {
            const SceneObject* o = owner_of(world, at<SoundSource*>(slot));
            return o ? std::optional(o->name()) : std::nullopt;
        }
    }
}

// Script text need not be UTF-8; a stray byte shows as U+FFFD rather than throwing.
std::string json_text(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Declared ahead because display_list and display_slot call each other: a list shows its entries
// as slots of their own.
std::string display_slot(const World& world, const Slot& slot);

template <class List>
std::string display_list(const World& world, const Slot& slot) {
    std::string text = "[";
    for (auto& entry : at<List>(slot)) {
        // A size above 1 means an entry already follows the bracket. The list 1, 2 becomes [1, 2]
        // and an empty one [].
        if (text.size() > 1) text += ", ";
        text += display_slot(world, {element_kind(slot.kind), &entry});
    }
    return text + "]";
}

std::string display_slot(const World& world, const Slot& slot) {
    switch (slot.kind) {
        case FieldKind::Int:
            return std::to_string(at<int>(slot));
        case FieldKind::Float:
            return number_text(at<float>(slot));
        case FieldKind::String:
            return json_text(at<std::string>(slot));
        case FieldKind::IntList:
            return display_list<IntList>(world, slot);
        case FieldKind::ObjectList:
            return display_list<ObjectList>(world, slot);
        case FieldKind::PictureList:
            return display_list<PictureList>(world, slot);
        // Objects, pictures, clips and sources show as the quoted name or key. A null pointer
        // shows as none without quotes, which tells it apart from something whose name is "none".
        default: {
            auto name = name_in(world, slot);
            return name ? json_text(*name) : "none";
        }
    }
}

bool close_to(float found, float wanted) {
    return std::fabs(found - wanted) <= kTolerance * std::max(1.0f, std::fabs(wanted));
}

// Takes Int and Float slots only. Integers must match exactly and floats within close_to; text
// that is not a number fails with the parser's own message before any comparison.
Outcome expect_number(const Slot& slot, std::string_view rest, const std::string& written,
                      const std::string& found) {
    auto mismatch = [&](std::string wanted) {
        return Failure{written + " = " + wanted, written + " = " + found};
    };
    if (slot.kind == FieldKind::Int) {
        auto wanted = parse_int(rest, "an integer");
        if (!wanted) return wanted.failure();
        if (*wanted != at<int>(slot)) return mismatch(std::to_string(*wanted));
        return std::nullopt;
    }
    auto wanted = parse_float(rest, "a number");
    if (!wanted) return wanted.failure();
    if (!close_to(at<float>(slot), *wanted)) return mismatch(number_text(*wanted));
    return std::nullopt;
}

Outcome expect_int_list(const World& world, const IntList& list, std::string_view rest,
                        const std::string& written, const std::string& found) {
    nlohmann::json json = nlohmann::json::parse(rest, nullptr, false);
    IntList wanted;
    bool ok = json.is_array();
    // Anything but an array is swapped for an empty one, so the loop does not walk the values of a
    // JSON object. `ok` is already false then.
    for (auto& entry : json.is_array() ? json : nlohmann::json::array()) {
        // Once an entry fails, `ok` stays false and nothing more is collected. 2.0 is refused too,
        // as JSON reads it as a float.
        ok = ok && entry.is_number_integer();
        if (ok) wanted.push_back(entry.get<int>());
    }
    if (!ok) return Failure{"an array of integers such as [1, 2, 3]", std::string(rest)};
    // Length and order both count: [1, 2] does not match [2, 1].
    if (wanted == list) return std::nullopt;
    // The wanted list goes through the same display as the found one, so the two differ in the
    // message only where the values differ.
    return Failure{written + " = " + display_slot(world, {FieldKind::IntList, &wanted}),
                   written + " = " + found};
    return std::nullopt;
}

Outcome expect_text(const World& world, const Slot& slot, std::string_view rest,
                    const std::string& written, const std::string& found) {
    auto wanted = parse_text(rest);
    if (!wanted) return wanted.failure();
    // A string field compares its own text; the other kinds compare the name or key behind the
    // pointer, with nothing held when it is null.
    std::optional<std::string> held = slot.kind == FieldKind::String
                                          ? std::optional(at<std::string>(slot))
                                          : name_in(world, slot);
    // In a string field none is ordinary text. For a pointer it means null, whether or not the
    // script puts it in quotes.
    bool none = slot.kind != FieldKind::String && *wanted == "none";
    // An empty `held` never equals a wanted name, so a null pointer matches only none.
    if (none ? !held : held == *wanted) return std::nullopt;
    return Failure{written + " = " + (none ? "none" : json_text(*wanted)), written + " = " + found};
}

Outcome set_object(const World& world, const Slot& slot, std::string_view rest) {
    auto name = parse_text(rest);
    if (!name) return name.failure();
    if (*name == "none") {
        at<SceneObject*>(slot) = nullptr;
        return std::nullopt;
    }
    // The lookup comes before the assignment, so an unknown name leaves the field as it was.
    SceneObject* object = world.game.find_object(*name);
    if (object == nullptr)
        return Failure{"an object name, or none", "no object " + in_quotes(*name) + " in scene " +
                                                      in_quotes(world.game.scene().name())};
    at<SceneObject*>(slot) = object;
    return std::nullopt;
}

}  // namespace

std::string kind_text(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Object:
            return "an object";
        case FieldKind::ObjectList:
            return "a list of objects";
        case FieldKind::Picture:
            return "a picture";
        case FieldKind::PictureList:
            return "a list of pictures";
        case FieldKind::Clip:
            return "a sound clip";
        case FieldKind::Source:
            return "a sound source";
        case FieldKind::IntList:
            return "a list of integers";
    }
    // Reached only by a value outside the listed kinds.
    return "a field";
}

// An empty list gives 0, which differs from the nothing given for a field that is no list.
std::optional<std::size_t> list_size(Component& component, const FieldDesc& field) {
    switch (field.kind) {
        case FieldKind::IntList:
            return field.of<IntList>(component).size();
        case FieldKind::ObjectList:
            return field.of<ObjectList>(component).size();
        case FieldKind::PictureList:
            return field.of<PictureList>(component).size();
        default:
            return std::nullopt;
    }
}

// Without an index the slot is the whole field, even for a list. With one it points into the
// list's own storage, so writing through it changes the component, and the list must not change
// size while the slot is in use.
Slot slot_of(const FieldRef& ref) {
    Component& c = *ref.component;
    const FieldDesc& f = *ref.field;
    if (!ref.index) return {f.kind, f.address(c)};
    std::size_t i = *ref.index;
    switch (f.kind) {
        case FieldKind::IntList:
            return {FieldKind::Int, &f.of<IntList>(c)[i]};
        case FieldKind::ObjectList:
            return {FieldKind::Object, &f.of<ObjectList>(c)[i]};
        // An index is valid only on a list field, so a picture list is what remains here.
        default:
            return {FieldKind::Picture, &f.of<PictureList>(c)[i]};
    }
}

std::string display(const World& world, const FieldRef& ref) {
    return display_slot(world, slot_of(ref));
}

Outcome expect_value(const World& world, const FieldRef& ref, std::string_view rest) {
    Slot slot = slot_of(ref);
    // Shown before comparing, so every mismatch message can quote the value.
    std::string found = display_slot(world, slot);
    switch (slot.kind) {
        case FieldKind::Int:
        case FieldKind::Float:
            return expect_number(slot, rest, ref.written, found);
        case FieldKind::IntList:
            return expect_int_list(world, at<IntList>(slot), rest, ref.written, found);
        // Lists of objects or pictures have no written form to compare with, so the script is
        // pointed to a single entry.
        case FieldKind::ObjectList:
        case FieldKind::PictureList:
            return Failure{"an entry of the list, such as " + ref.written + "[0]", ref.written};
        // Strings and the pointer kinds, which all compare as text.
        default:
            return expect_text(world, slot, rest, ref.written, found);
    }
}

// Each case parses fully before it assigns, so a failed line leaves the field unchanged. An
// indexed entry arrives with its element kind, so entry 2 of an integer list takes the same path
// as an integer field.
Outcome set_value(const World& world, const FieldRef& ref, std::string_view rest) {
    Slot slot = slot_of(ref);
    switch (slot.kind) {
        case FieldKind::Int: {
            auto n = parse_int(rest, "an integer");
            if (!n) return n.failure();
            at<int>(slot) = *n;
            return std::nullopt;
        }
        case FieldKind::Float: {
            auto x = parse_float(rest, "a number");
            if (!x) return x.failure();
            at<float>(slot) = *x;
            return std::nullopt;
        }
        case FieldKind::String: {
            auto text = parse_text(rest);
            if (!text) return text.failure();
            at<std::string>(slot) = *text;
            return std::nullopt;
        }
        case FieldKind::Object:
            return set_object(world, slot, rest);
        // Pictures, clips, sources and whole lists can be read by scripts but not set.
        default:
            return Failure{
                "an integer, number, string or object field, or an entry of an integer "
                "or object list",
                ref.written + " is " + kind_text(slot.kind)};
    }
}

}  // namespace yashiki::script
