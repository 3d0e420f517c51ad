// Writing a settled game's state into its key.
#include "solver/state_key.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "puzzles/board_tables.h"
#include "solver/live_game.h"

namespace yashiki::solver {

namespace {

// Folds what a settled game shows into a 128-bit key by running two 64-bit hashes over the same
// words. A StateKeyer picks the fields and controls of one scene when it is built and keeps plain
// pointers to them, so it may be used only while that scene's objects live. Words go in without
// labels, which makes the order of adding them part of the key. A store's names and values are
// hashed by the same writer, apart from any scene.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// Two independent running hashes, mixed thoroughly only at the end: a key
// reads some hundreds of words, every step.
class KeyWriter {
  public:
    void add(std::uint64_t word) {
        high_ = (high_ ^ word) * 0x9e3779b97f4a7c15ULL;
        high_ ^= high_ >> 32;
        low_ = std::rotl((low_ + word) * 0xc2b2ae3d27d4eb4fULL, 29);
    }
    // Going through 32 unsigned bits avoids sign extension: -1 is added as 4294967295.
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    // The bits are hashed, not the value, so 0.0 and -0.0 give different words.
    void add(float value) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void add(std::string_view text) {
        // The length goes first to keep neighbouring texts apart: "ab", "c" and "a", "bc" differ.
        // Ten characters add the word 10, one full word, and one of two bytes padded with zeros.
        add(static_cast<std::uint64_t>(text.size()));
        for (std::size_t i = 0; i < text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
            add(word);
        }
    }
    void add(const IntList& list) {
        // As with texts, the size marks where one list ends and the next begins.
        add(static_cast<std::uint64_t>(list.size()));
        for (int v : list)
            add(v);
    }
    StateKey key() const { return {mix(high_ ^ mix(low_)), mix(low_ + 0x632be59bd9b4e019ULL)}; }

  private:
    std::uint64_t high_ = 0xcbf29ce484222325ULL;
    std::uint64_t low_ = 0x13198a2e03707344ULL;
};

void add_field(KeyWriter& key, Component& c, const FieldDesc& f) {
    // The last branch takes whatever is left for an integer list, which holds because in_key lets
    // only three kinds through. A kind added there needs a branch here.
    if (f.kind == FieldKind::Int)
        key.add(f.of<int>(c));
    else if (f.kind == FieldKind::String)
        key.add(std::string_view(f.of<std::string>(c)));
    else
        key.add(f.of<IntList>(c));
}

int picture_index(const SceneObject* object, const PictureList& pictures) {
    // No picture at all gives -2 and one outside the list gives -1, so neither is mistaken for an
    // index; the third picture gives 2.
    if (object == nullptr || !object->image()) return -2;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == object->image()->picture) return static_cast<int>(i);
    return -1;
}

// The button boards' pictures: a board pressed a moment ago refuses presses.
void add_boards(KeyWriter& key, const ButtonPassManager& pass) {
    for (const boards::ButtonBoard& board : boards::kButtonBoards)
        key.add(picture_index(pass.*board.image, pass.*board.pictures));
}

// The fields no action reads: the candles, and the lamps, which only the board
// action presses and always leaves showing the solution.
std::vector<const void*> unread_fields(const ButtonPassManager* pass) {
    std::vector<const void*> fields;
    if (pass == nullptr) return fields;
    // Fields are named by their address in this component, which the constructor compares with
    // each field's own address.
    fields.push_back(&pass->Candle_In);
    for (const boards::LampBoard& board : boards::kLampBoards)
        fields.push_back(&(pass->*board.states));
    return fields;
}

bool in_key(FieldKind kind) {
    return kind == FieldKind::Int || kind == FieldKind::String || kind == FieldKind::IntList;
}

}  // namespace

StateKeyer::StateKeyer(const Game& game) : scene_(&game.scene()) {
    pass_ = dynamic_cast<const ButtonPassManager*>(game.find_component("ButtonPassManager"));
    std::vector<const void*> unread = unread_fields(pass_);
    for (Component* c : game.components())
        for (const FieldDesc& f : c->type().fields)
            if (in_key(f.kind) &&
                std::find(unread.begin(), unread.end(), f.address(*c)) == unread.end())
                fields_.push_back({c, &f});
    // Kept objects lie outside the scene but can take or block taps as well, so both sets are gone
    // through.
    for (const Scene* scene : {&game.scene(), &game.kept()})
        for (const auto& object : scene->objects())
            if (object->button() || object->blocks_touches()) controls_.push_back(object.get());
}

StateKey StateKeyer::key(const Game& game) const {
    KeyWriter key;
    key.add(std::string_view(game.scene().name()));
    for (const Field& f : fields_)
        add_field(key, *f.component, *f.field);
    if (pass_ != nullptr) add_boards(key, *pass_);
    for (const SceneObject* object : controls_) {
        key.add(object->shown() ? 1 : 0);
        key.add(object->position().x);
        key.add(object->position().y);
    }
    // Only the handlers' names are added, in pending order; the time left is not part of the key.
    for (const DelayedCalls::Call& call : game.delayed_calls().pending())
        if (!is_background(call)) key.add(call.handler->name);
    return key.key();
}

StateKey store_key(const StoreValues& values) {
    KeyWriter key;
    // The values go in as the container yields them, so equal stores get equal keys only if they
    // are iterated in the same order.
    for (const auto& [name, value] : values) {
        key.add(std::string_view(name));
        key.add(static_cast<int>(value));
    }
    return key.key();
}

}  // namespace yashiki::solver
