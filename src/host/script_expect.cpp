// The expect command: field values, objects shown or hidden, positions,
// pictures, the sounds, web pages and adverts of the previous command, and
// whether a tap can reach a handler.
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/script_commands.h"
#include "host/script_reach.h"
#include "host/script_slot.h"

namespace yashiki::script {

namespace {

// Checks what the game holds or did and returns a Failure describing both sides when they differ.
// run_expect picks a row by the second word, checks the argument count and runs the row's
// function, which resolves its references before comparing. Checks on sounds, web addresses and
// adverts read the event slices Context keeps for the last bracketed command, while the others
// read the game as it stands now. Because expect opens no window of its own, consecutive expects
// can test the same events in any order.
constexpr float kPositionTolerance = 1e-3f;

// Uses visibility through the whole hierarchy, so an object that is itself switched on still
// counts as hidden under a hidden ancestor.
Outcome expect_shown_as(Context& context, const Line& line, bool shown) {
    auto object = resolve_object(context.world(), line.words[2]);
    if (!object) return object.failure();
    if ((*object)->shown_in_hierarchy() == shown) return std::nullopt;
    std::string name = in_quotes((*object)->name());
    return Failure{name + (shown ? " shown" : " hidden"), name + (shown ? " hidden" : " shown")};
}

Outcome shown(Context& context, const Line& line) {
    return expect_shown_as(context, line, true);
}
Outcome hidden(Context& context, const Line& line) {
    return expect_shown_as(context, line, false);
}

std::string position_text(Vec3 p) {
    return "(" + number_text(p.x) + ", " + number_text(p.y) + ", " + number_text(p.z) + ")";
}

Outcome position(Context& context, const Line& line) {
    auto object = resolve_object(context.world(), line.words[2]);
    if (!object) return object.failure();
    float wanted[3];
    for (int i = 0; i < 3; ++i) {
        // The coordinates are words 3 to 5, after "expect", "position" and the object; the row's
        // fixed count of 4 arguments guarantees they exist.
        auto v = parse_float(line.words[3 + i], "a coordinate");
        if (!v) return v.failure();
        wanted[i] = *v;
    }
    Vec3 p = (*object)->position();
    float found[3] = {p.x, p.y, p.z};
    // Each axis is compared on its own with an absolute tolerance, so 2.0005 matches 2 but 2.002
    // does not.
    bool same = std::equal(found, found + 3, wanted,
                           [](float a, float b) { return std::fabs(a - b) <= kPositionTolerance; });
    if (same) return std::nullopt;
    std::string name = in_quotes((*object)->name());
    return Failure{name + " at " + position_text({wanted[0], wanted[1], wanted[2]}),
                   name + " at " + position_text(p)};
}

std::string key_text(const Picture* picture) {
    return picture ? in_quotes(picture->key) : std::string("no picture");
}

// What an image shows, as an entry of the list the script named when it is one.
std::string shown_text(const Picture* shown, const FieldRef& entry) {
    // When the script named a list entry, the failure names the entry actually showing, such as
    // Board.faces[4] where Board.faces[2] was wanted. A picture outside that list falls back to
    // its key.
    if (shown != nullptr && entry.field->kind == FieldKind::PictureList) {
        // Cuts the index off the reference as written: "Board.faces[2]" becomes "Board.faces".
        std::string list = entry.written.substr(0, entry.written.rfind('['));
        const PictureList& pictures = entry.field->of<PictureList>(*entry.component);
        // Matches by pointer, so a picture listed twice is reported at its first index.
        auto it = std::find(pictures.begin(), pictures.end(), shown);
        if (it != pictures.end())
            return list + "[" + std::to_string(it - pictures.begin()) + "] (" + key_text(shown) +
                   ")";
    }
    return key_text(shown);
}

Outcome picture(Context& context, const Line& line) {
    auto object = resolve_object(context.world(), line.words[2]);
    if (!object) return object.failure();
    auto entry = resolve_field(context.world(), line.words[3]);
    if (!entry) return entry.failure();
    // The slot stands for the single value referred to, so a plain picture field and one entry of
    // a picture list are handled alike from here on.
    Slot slot = slot_of(*entry);
    if (slot.kind != FieldKind::Picture)
        return Failure{"a picture field, or an entry of a picture list",
                       entry->written + " is " + kind_text(slot.kind)};
    std::string name = in_quotes((*object)->name());
    if (!(*object)->image())
        return Failure{name + " showing " + entry->written, name + " has no image"};
    const Picture* shown = (*object)->image()->picture;
    // The cast relies on the kind check above, which established that the slot holds a picture
    // pointer.
    const Picture* wanted = *static_cast<const Picture**>(slot.at);
    // Compares pointers and not keys; an image with no picture matches an empty field.
    if (shown == wanted) return std::nullopt;
    return Failure{name + " showing " + entry->written + " (" + key_text(wanted) + ")",
                   name + " showing " + shown_text(shown, *entry)};
}

std::string played_text(std::span<const RecordingSound::Event> events) {
    std::string text;
    for (const auto& e : events)
        if (e.kind == RecordingSound::Kind::Play)
            text += (text.empty() ? "played " : ", ") + in_quotes(e.clip->key);
    return text.empty() ? "nothing played" : text;
}

// A null `clip` matches any Play event, which is how silent asks whether anything was played.
// Other kinds of sound event do not count.
bool was_played(std::span<const RecordingSound::Event> events, const SoundClip* clip) {
    return std::any_of(events.begin(), events.end(), [&](const auto& e) {
        return e.kind == RecordingSound::Kind::Play && (clip == nullptr || e.clip == clip);
    });
}

Outcome played(Context& context, const Line& line) {
    auto field = resolve_field(context.world(), line.words[2]);
    if (!field) return field.failure();
    if (field->field->kind != FieldKind::Clip)
        return Failure{"a sound clip field",
                       field->written + " is " + kind_text(field->field->kind)};
    const SoundClip* clip = field->field->of<const SoundClip*>(*field->component);
    // An empty field must fail here, because was_played would take the null as "any clip" and pass
    // on an unrelated sound.
    if (clip == nullptr) return Failure{"a clip in " + field->written, "none"};
    if (was_played(context.sounds(), clip)) return std::nullopt;
    return Failure{in_quotes(clip->key) + " played by the previous command",
                   played_text(context.sounds())};
}

Outcome silent(Context& context, const Line&) {
    if (!was_played(context.sounds(), nullptr)) return std::nullopt;
    return Failure{"nothing played by the previous command", played_text(context.sounds())};
}

std::string opened_text(std::span<const std::string> opened) {
    std::string text;
    for (const auto& address : opened)
        text += (text.empty() ? "opened " : ", ") + in_quotes(address);
    return text.empty() ? "nothing opened" : text;
}

Outcome opened(Context& context, const Line& line) {
    auto all = context.opened();
    // Two words mean no address was given, so any opened page is enough. With an address, the
    // recorded text has to match it exactly.
    if (line.words.size() == 2) {
        if (!all.empty()) return std::nullopt;
        return Failure{"a web address opened by the previous command", opened_text(all)};
    }
    if (std::find(all.begin(), all.end(), line.words[2]) != all.end()) return std::nullopt;
    return Failure{in_quotes(line.words[2]) + " opened by the previous command", opened_text(all)};
}

constexpr std::string_view kAdvertEvents[] = {
    "banner-created",       "banner-loaded",       "banner-shown",       "banner-destroyed",
    "interstitial-created", "interstitial-loaded", "interstitial-shown",
};

Outcome advert(Context& context, const Line& line) {
    std::string_view event = line.words[2];
    // An unknown event name is refused up front with the list of valid ones; otherwise a
    // misspelling would read as an advert call that did not happen.
    if (std::find(std::begin(kAdvertEvents), std::end(kAdvertEvents), event) ==
        std::end(kAdvertEvents)) {
        std::string names;
        for (auto n : kAdvertEvents)
            names += (names.empty() ? "" : ", ") + std::string(n);
        return Failure{"an advert event: " + names, in_quotes(event)};
    }
    // Collects the names passed over so that a failure can list what did occur; a match returns at
    // once, and repeated calls appear repeatedly.
    std::string seen;
    for (const auto& e : context.adverts()) {
        if (e.name == event) return std::nullopt;
        seen += (seen.empty() ? "" : ", ") + e.name;
    }
    return Failure{in_quotes(event) + " during the previous command",
                   seen.empty() ? "no advert calls" : "only " + seen};
}

Outcome reachable_as(Context& context, const Line& line, bool reachable) {
    auto reach = find_reach(context.world(), line.words[2]);
    if (!reach) return reach.failure();
    // find_reach fails only for a reference it cannot resolve, so "unreachable" does not pass on a
    // misspelled handler. A handler with no bound control is a valid unreachable one.
    if (reach->point.has_value() == reachable) return std::nullopt;
    std::string handler(line.words[2]);
    if (reachable) return Failure{"a tap can reach " + handler, reach->why_not};
    // Here a point was found, and find_reach sets `control` together with it, so both can be read.
    return Failure{"no tap can reach " + handler, "a tap at (" + number_text(reach->point->x) +
                                                      ", " + number_text(reach->point->y) +
                                                      ") reaches " +
                                                      in_quotes(reach->control->name())};
}

Outcome reachable(Context& context, const Line& line) {
    return reachable_as(context, line, true);
}
Outcome unreachable(Context& context, const Line& line) {
    return reachable_as(context, line, false);
}

// The reference is word 1, where the other forms have their keyword, so the value starts at word
// 2.
Outcome field(Context& context, const Line& line) {
    auto ref = resolve_field(context.world(), line.words[1]);
    if (!ref) return ref.failure();
    return expect_value(context.world(), *ref, line.rest(2));
}

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

constexpr Command kExpects[] = {
    {"shown", "expect shown REF", 1, 1, false, shown},
    {"hidden", "expect hidden REF", 1, 1, false, hidden},
    {"position", "expect position REF X Y Z", 4, 4, false, position},
    {"picture", "expect picture REF Component.pictureList[i]", 2, 2, false, picture},
    {"played", "expect played Component.clipField", 1, 1, false, played},
    {"silent", "expect silent", 0, 0, false, silent},
    {"opened", "expect opened [ADDRESS]", 0, 1, false, opened},
    {"advert", "expect advert EVENT", 1, 1, false, advert},
    {"reachable", "expect reachable Component.Handler", 1, 1, false, reachable},
    {"unreachable", "expect unreachable Component.Handler", 1, 1, false, unreachable},
};

// Kept out of the table because it is chosen by the dot in the word and not by a name. Counting
// starts after the reference, so "expect Door.count 3" has 3 - 2 = 1 argument, the value.
constexpr Command kFieldExpect{"", "expect Component.field VALUE", 1, kAny, false, field};

std::string expect_names() {
    std::string names = "Component.field";
    for (const Command& c : kExpects)
        names += ", " + std::string(c.name);
    return names;
}

}  // namespace

Outcome run_expect(Context& context, const Line& line) {
    std::string_view what = line.words[1];
    // A dot marks a field reference. The keywords contain none, so the two forms cannot be
    // confused, and a word that is neither leaves `command` null.
    const Command* command = what.find('.') != std::string_view::npos ? &kFieldExpect : nullptr;
    for (const Command& c : kExpects)
        if (c.name == what) command = &c;
    if (command == nullptr) return Failure{"expect followed by " + expect_names(), in_quotes(what)};
    // Two leading words are skipped; run_line has already required one argument after "expect", so
    // the count cannot go below zero.
    if (auto bad = check_arguments(*command, line, 2)) return bad;
    return command->run(context, line);
}

}  // namespace yashiki::script
