// A fixture on the real game scene for the inventory: reaches ItemManager's
// handlers and private fields through its tables, taps objects where they
// lie on the canvas, and reads which entry of a picture list an image shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "inventory/item_manager.h"
#include "views/game_scene_fixture.h"

namespace yashiki::testing {

class InventoryTest : public GameSceneTest {
  protected:
    // Runs an ItemManager handler by name, as a control or a delayed call does.
    void use(std::string_view handler) {
        const HandlerDesc* h = ItemManager::type_info().handler(handler);
        ASSERT_NE(h, nullptr) << handler;
        h->call(items());
    }

    // Taps the middle of an object's visible rectangle and runs the frame.
    void tap(std::string_view name) {
        Rect rect = visible(name);
        ASSERT_FALSE(rect.empty()) << name << " is not on the canvas";
        game().tap(rect.centre());
        frames();
    }

    void run_for(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // Runs frames until `done` holds, at most `limit` seconds; the seconds it took.
    template <class Done>
    double seconds_until(Done done, double limit = 10) {
        double start = game().time();
        while (!done() && game().time() - start < limit)
            frames();
        return game().time() - start;
    }

    // The index of the picture `object` shows within `pictures`, if it is one of them.
    static std::optional<std::size_t> entry(const SceneObject* object,
                                            const PictureList& pictures) {
        if (object == nullptr || !object->image()) return std::nullopt;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] == object->image()->picture) return i;
        return std::nullopt;
    }
    std::optional<std::size_t> close_up() { return entry(items().About_Item, items().about_Item); }
    bool close_up_open() {
        return items().Item_Panel->position() == Vec3{0, 40, 0} && shown("About_Item_Modori");
    }
    int& lock_flag(int number) { return mm().lock_flag(number); }

    std::optional<std::size_t> slot_entry(int slot) {
        std::string n = std::to_string(slot);
        return entry(&object("Item" + n + "_Icon"), field<PictureList>("item" + n));
    }

    // An ItemManager field by its name in the table, private ones too.
    template <class T>
    T& field(std::string_view name) {
        const FieldDesc* f = ItemManager::type_info().field(name);
        EXPECT_NE(f, nullptr) << name;
        return f->of<T>(items());
    }
    // Every integer field of ItemManager by name, to see what a handler changed.
    std::map<std::string, int> integers() {
        std::map<std::string, int> values;
        for (const FieldDesc& f : ItemManager::type_info().fields)
            if (f.kind == FieldKind::Int) values[std::string(f.name)] = f.of<int>(items());
        return values;
    }

    // Sounds played once on ItemManager's own source since the fixture started.
    long played(const SoundClip* clip = nullptr) {
        const SoundSource* own = &object("ItemManager").sound();
        auto& events = sound_.events();
        return std::count_if(events.begin(), events.end(), [&](const RecordingSound::Event& e) {
            return e.kind == RecordingSound::Kind::Play && e.source == own &&
                   (clip == nullptr || e.clip == clip);
        });
    }
};

}  // namespace yashiki::testing
