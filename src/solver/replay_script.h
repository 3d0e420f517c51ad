// Routes written as scripts for `yashiki --script`: the route is played again
// in a game of its own and each tap is written as it is made, as `press` when
// press would tap the same control at the same point, else as `tap X Y`, each
// followed by the frames the game took to settle.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "solver/analysis.h"

namespace yashiki::solver {

struct ReplayScript {
    std::string text;
    // Set when playing the route again did not pass through the same states.
    std::optional<std::string> problem;
};

ReplayScript write_script(const Graph& graph, const Route& route,
                          const std::filesystem::path& assets, std::string_view heading);

// A line for people about a state: its view, the selected slot, the open
// locks and the items held.
std::string describe_state(const Game& game);

}  // namespace yashiki::solver
