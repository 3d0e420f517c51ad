// What script lines name in the game: components, their fields (and list
// entries), and scene objects, with the reading, comparing and setting of
// field values that expect, set and print need.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/script_text.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/game.h"

namespace yashiki::script {

// The game a script line is read against.
struct World {
    Game& game;
    const ComponentRegistry& registry;
};

// The current scene and the objects kept across loads, bottom first.
inline std::array<const Scene*, 2> scenes_of(const World& world) {
    return {&world.game.scene(), &world.game.kept()};
}

// One field of one component, or one entry of a list field.
struct FieldRef {
    Component* component = nullptr;
    const FieldDesc* field = nullptr;
    std::optional<std::size_t> index;
    std::string written;  // as the script wrote it, for messages
};

// "Type" or "Object:Type", as Game::find_component resolves it.
Checked<Component*> resolve_component(const World& world, std::string_view reference);
// "Component.field" or "Component.field[i]".
Checked<FieldRef> resolve_field(const World& world, std::string_view ref);
// An object name, or an object field such as "MoveManager.move" or "MoveManager.Tyotin_Go[2]".
Checked<SceneObject*> resolve_object(const World& world, std::string_view ref);

// What a field of this kind holds, for messages: "an integer", "a list of objects".
std::string kind_text(FieldKind kind);

// The value as print shows it: numbers bare, texts and names quoted, lists in brackets.
std::string display(const World& world, const FieldRef& ref);
// Passes when the field holds the value written in `rest`.
Outcome expect_value(const World& world, const FieldRef& ref, std::string_view rest);
// Assigns the value written in `rest`.
Outcome set_value(const World& world, const FieldRef& ref, std::string_view rest);

// Every integer, string and integer-list field of every component, as one
// line of JSON keyed "Type.field" ("Object:Type.field" for types with several
// instances).
std::string state_json(const World& world);

}  // namespace yashiki::script
