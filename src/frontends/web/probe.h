// What the browser tests may ask of a running game, read only: which
// handlers a tap can reach now and where, and the value of a field. The page
// taps through real touches at the points these give.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game.h"

namespace yashiki::web {

// Every "Type.Handler" bound to a control that a tap reaches now, each once,
// in the order of the objects.
std::vector<std::string> reachable_handlers(const Game& game);

// A canvas point where a tap reaches a control bound to "Type.Handler".
std::optional<Point> tap_point(const Game& game, std::string_view handler_spec);

// An integer, number, string or object field of the component
// `component_spec` ("Type" or "Object:Type") as JSON, an object by its name;
// nullopt for the other kinds.
std::optional<std::string> field_json(const Game& game, std::string_view component_spec,
                                      std::string_view field);

// The key of the picture the named object shows, if it is shown in the hierarchy.
std::optional<std::string> shown_picture(const Game& game, std::string_view object_name);

}  // namespace yashiki::web
