// A route of the explored graph, written as a script, replays in the scripted
// host to the state the route ends in.
#include "solver/replay_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/script_runner.h"
#include "solver/explorer.h"

namespace yashiki::solver {
namespace {

// The way in to the state the explorer reached by the most steps.
Route deepest_route(const Graph& graph) {
    NodeId end = 0;
    for (NodeId v = 0; v < graph.size(); ++v)
        if (graph[v].depth > graph[end].depth) end = v;
    Route route;
    route.end = end;
    for (NodeId v = end; graph[v].parent != kNoNode; v = graph[v].parent)
        route.steps.push_back({graph[v].parent, false, graph[v].parent_action, v});
    std::reverse(route.steps.begin(), route.steps.end());
    return route;
}

TEST(ReplayScript, TheDeepestRouteOfAShortSearchReplays) {
    ExploreOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    options.max_states = 400;
    Explorer explorer(options);
    ASSERT_FALSE(explorer.run().has_value());
    Route route = deepest_route(explorer.graph());
    ASSERT_GE(route.steps.size(), 5u);
    ReplayScript script = write_script(explorer.graph(), route, YASHIKI_SOURCE_ASSETS_DIR, "test");
    EXPECT_FALSE(script.problem.has_value()) << *script.problem;
    ScriptOptions run_options;
    run_options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    ScriptResult result = ScriptRunner(run_options).run(script.text);
    EXPECT_TRUE(result.passed) << result.message << "\n" << script.text;
    EXPECT_NE(script.text.find("expect MoveManager.wallNo"), std::string::npos);
}

}  // namespace
}  // namespace yashiki::solver
