// Printing the figures and writing the replay scripts.
#include "solver/report.h"

#include <algorithm>
#include <fstream>

#include "solver/replay_script.h"

namespace yashiki::solver {

namespace {

// Makes the plural by the last letter of the phrase: 1 gives "1 state", 0 gives "0 states", and 2
// of "stored progress" gives "2 stored progresses".
std::string count(std::size_t n, const std::string& what) {
    if (n == 1) return "1 " + what;
    return std::to_string(n) + " " + what + (what.ends_with('s') ? "es" : "s");
}

bool write_file(const std::filesystem::path& path, const std::string& text, std::ostream& out) {
    std::ofstream file(path);
    file << text;
    // One test covers both failures: if the file could not be opened, the stream has already
    // failed and the write above did nothing.
    if (file) return true;
    out << "  could not write " << path << "\n";
    return false;
}

// Writes the route's script, and prints it too when it shows a failure.
void write_route(const Explorer& explorer, const Route& route, const ReportFiles& files,
                 const std::filesystem::path& path, const std::string& heading, bool print,
                 std::ostream& out) {
    // The route is played again from the title here, so each script costs a full replay.
    ReplayScript script = write_script(explorer.graph(), route, files.assets, heading);
    // A replay that strays is only reported: the script is still written, and the verdict does not
    // change.
    if (script.problem) out << "  the replay did not follow the route: " << *script.problem << "\n";
    if (write_file(path, script.text, out)) out << "  script: " << path.string() << "\n";
    // Printed even when the file could not be written, so the way to a failure is not lost.
    if (print) out << script.text;
}

// Says what the explorer does not try as actions, with the figures of the checks that justify it.
// A change counted here is only printed; print_exploration is what turns it into a failed check.
void print_left_out(const Explorer& explorer, std::ostream& out) {
    const ExploreStats& stats = explorer.stats();
    out << "left out as actions, since they change nothing the house reads:\n"
        << "  the menu (music switch, hint pages, what can be tapped) and the item close-up:\n"
        << "  opening and closing each was tried at " << count(stats.round_trip_checks, "state")
        << ", one of each stored progress and view; "
        << (stats.round_trip_changes.empty()
                ? "each left the state as it was"
                : count(stats.round_trip_changes.size(), "state") + " changed")
        << "\n"
        << "  the drawer's toys (candle board, five tile boards): pressed in every way that\n"
        << "  writes a code at " << count(stats.toy_checks, "state") << " of the drawer; "
        << (stats.toy_changes.empty() ? "leaving the drawer led where it leads without them"
                                      : count(stats.toy_changes.size(), "state") + " changed")
        << "\n"
        << "  single board presses: each board is keyed to its solution in one action,\n"
        << "  its presses worked out from board_tables.h\n";
}

// Whether the checks held; `complete` says whether nothing was left unexplored.
bool print_exploration(const Explorer& explorer, const Proof& proof, double seconds, bool& complete,
                       std::ostream& out) {
    const ExploreStats& stats = explorer.stats();
    // The cast drops the fraction: 59.9 seconds prints as 59.
    out << "explored in " << static_cast<long>(seconds) << " s: " << stats.actions << " actions, "
        << stats.taps << " taps, " << stats.frames << " frames, "
        << count(stats.replays, "new game or continue") << ", " << count(stats.walks, "walk")
        << "\n";
    // Kept apart from the result returned: a search cut short proves less, but it is not a failed
    // check. That is what lets a capped run still be clean.
    complete = !explorer.capped() && stats.unreached.empty();
    if (explorer.capped())
        out << "INCOMPLETE: the state cap stopped the exploration at " << explorer.graph().size()
            << " states; " << count(proof.open, "state")
            << " with actions left untried are taken as able to reach the end\n";
    if (!stats.unreached.empty())
        out << "INCOMPLETE: " << count(stats.unreached.size(), "state")
            << " could not be reached again to try the rest of their actions\n";
    // A drift means that a step did not repeat itself, so the graph cannot be relied on to
    // describe the game; it fails the checks below.
    if (!stats.drifts.empty())
        out << "UNSOUND: " << count(stats.drifts.size(), "step")
            << " led elsewhere than the same step from the same state before\n";
    // Printed for the reader; the result below does not depend on it.
    if (proof.stuck > 0) out << count(proof.stuck, "state") << " never settled\n";
    // Each of the three lists must be empty: one drift, or one state changed by a round trip or by
    // the toys, denies both the clean and the proven verdict.
    return stats.drifts.empty() && stats.round_trip_changes.empty() && stats.toy_changes.empty();
}

// Whether no dead end was found; `escaped` says whether the end screen was reached.
bool print_start(const Explorer& explorer, const Proof& proof, const ReportFiles& files,
                 bool& escaped, std::ostream& out) {
    out << "states reached from a new game: " << proof.from_start << " ("
        << explorer.graph().edge_count() << " actions between all states)\n";
    // Handed back apart from the result, because a search cut short may miss the end screen
    // without having met a dead end.
    escaped = proof.escape.has_value();
    if (!escaped) {
        out << "the end screen: NOT reached from a new game\n";
    } else {
        out << "the end screen: reachable; the shortest escape from a new game takes "
            << count(proof.escape->taps, "tap") << "\n";
        // The path is empty unless --escape-script was given. The script is not printed, since an
        // escape is no failure.
        if (!files.escape_script.empty())
            write_route(explorer, *proof.escape, files, files.escape_script,
                        "The shortest escape from a new game.", false, out);
    }
    if (!proof.first_dead_end) {
        out << "dead ends from a new game: none\n";
        return true;
    }
    out << "dead ends from a new game: " << proof.dead_ends_from_start << "; the nearest is "
        << count(proof.first_dead_end->taps, "tap") << " in\n";
    // This writes the dead-end file first; print_restarts relies on that and leaves the file alone
    // when this dead end exists.
    write_route(explorer, *proof.first_dead_end, files, files.dead_end_script,
                "A dead end: from here the end screen can no longer be reached.", true, out);
    return false;
}

bool print_restarts(const Explorer& explorer, const Proof& proof, const ReportFiles& files,
                    std::ostream& out) {
    // with_restarts includes the states reached from a new game, hence the subtraction: 1200 with
    // restarts and 1000 without print as 200 more.
    out << "a restart (quit, continue) at any state: " << count(proof.progresses, "stored progress")
        << " to continue from; " << (proof.with_restarts - proof.from_start)
        << " more states reached only after restarts\n";
    // The line is left out when the proof holds no such restart.
    if (proof.worst_restart)
        out << "  the longest of the shortest escapes after a restart: "
            << count(proof.worst_restart_taps, "tap") << "\n";
    if (!proof.first_dead_end_restarted) {
        out << "  dead ends after restarts: none\n";
        return true;
    }
    out << "  dead ends after restarts: " << proof.dead_ends_after_restart << "; the nearest is\n";
    // Both kinds of dead end share one file. When a new game already leads to one, print_start has
    // written its script, and writing here would replace it.
    if (!proof.first_dead_end)
        write_route(explorer, *proof.first_dead_end_restarted, files, files.dead_end_script,
                    "A dead end after a restart: from here the end screen can no longer be "
                    "reached.",
                    true, out);
    return false;
}

// The chains by the handler of their first step, for people.
struct ChainLabel {
    std::string_view first_step;
    std::string_view label;
};

// Matched against the whole name, letter case included. A chain missing here is still reported,
// under the plainer label that chain_label makes up, so the table changes the wording and never
// the proof.
constexpr ChainLabel kChainLabels[] = {
    {"BOU_1", "the stick at the beam (BOU)"},
    {"UE_1", "reaching up (UE)"},
    {"BARU_2", "the crowbar (BARU)"},
    {"T4OPEN_1", "lock chain 4"},
    {"T6OPEN_1", "lock chain 6"},
    {"T15OPEN_1", "lock chain 15"},
    {"FADE_1", "the FADE sequence"},
    {"SAKURA1", "the cherry-blossom event (FADE2)"},
    {"MOVE_1", "the MOVE sequence"},
    {"Kagiopen", "the key in the keyhole"},
    {"CLEAR_Display", "the ending"},
    {"Display", "a view framed after a delay (plain lock openings, hotspots)"},
};

// The keys of the sequence boards spring back by a delayed call of their own.
constexpr std::string_view kKeyRelease = "_MODORU";

// Tries the table, then the key-release ending, then falls back to the bare name: "BOU_1" gives
// "the stick at the beam (BOU)", while "BOU_2", not in the table, gives "the chain that starts
// with BOU_2".
std::string chain_label(std::string_view first_step) {
    for (const ChainLabel& c : kChainLabels)
        if (c.first_step == first_step) return std::string(c.label);
    if (first_step.ends_with(kKeyRelease))
        return "a board key springing back (" + std::string(first_step) + ")";
    return "the chain that starts with " + std::string(first_step);
}

// One line per chain the exploration met, and whether a quit part-way lost progress.
bool print_chains(const Explorer& explorer, const Proof& proof, const ReportFiles& files,
                  std::ostream& out) {
    const ExploreStats& stats = explorer.stats();
    const auto& names = explorer.graph().chain_names();
    // Summed over all chains before the first line is printed, because the heading quotes the
    // total. Two chains of 30 and 50 frames give 80.
    std::uint64_t frames = 0;
    for (const auto& [name, runs] : stats.chains)
        frames += runs.frames;
    // The graph's classes hold every stored progress, those left by quits included;
    // proof.progresses counts the ones that restarts at settled states leave. The difference is
    // what only a quit part-way can leave.
    std::size_t only_by_quits = explorer.graph().classes().size() - proof.progresses;
    out << "a quit at every frame of every timed chain: " << count(stats.chains.size(), "chain")
        << ", quit after each of " << frames << " frames; " << only_by_quits
        << " more stored progresses\n"
        << "  left only by such quits; a progress a quit left is continued from like any other,\n"
        << "  and must still reach all that the chain's end stored\n";
    bool kept = true;
    bool written = false;  // the script of the first chain that loses progress
    for (const auto& [name, runs] : stats.chains) {
        // stats.chains is keyed by name while proof.chains is indexed like names, so the position
        // found in names leads to the chain's proof. A name that is not found keeps a default
        // ChainProof.
        auto id = std::find(names.begin(), names.end(), name);
        ChainProof chain;
        if (id != names.end()) chain = proof.chains[static_cast<std::size_t>(id - names.begin())];
        std::string label = chain_label(name);
        out << "  " << label << ": " << count(runs.runs, "run") << ", " << runs.frames
            << " frames, " << count(chain.quits, "quit") << " leaving a progress of its own"
            << (chain.unchecked > 0 ? ", " + std::to_string(chain.unchecked) + " not continued from"
                                    : "")
            << "\n";
        // Printed for every chain, also when nothing was lost, so the output shows that each one
        // was looked at.
        out << "save fault: quit at every frame of " << label << ": progress lost: " << chain.lost
            << "\n";
        // One losing chain is enough to fail the result, whatever the chains after it show.
        kept = kept && chain.lost == 0;
        // All scripts of this kind go to one file, so only the first losing chain, in the order of
        // stats.chains, gets a replay. Later ones still print their counts and still count against
        // the result.
        if (chain.lost == 0 || !chain.first_lost || written) continue;
        written = true;
        out << "  the nearest quit that loses progress is " << count(chain.first_lost->taps, "tap")
            << " in\n";
        write_route(explorer, *chain.first_lost, files, files.lost_progress_script,
                    "A quit part-way through " + label +
                        " that loses progress for good: replay it, then look for what is gone.",
                    true, out);
    }
    return kept;
}

}  // namespace

// Prints the sections in a fixed order and joins their results at the end. It replays routes and
// writes files on the way, so it can take a while after the proof is done.
Verdict report(const Explorer& explorer, const Proof& proof, const ReportFiles& files,
               double seconds, std::ostream& out) {
    out << "yashiki-solve: every state of the house from a new game, through the game's own\n"
        << "hit test and handlers\n";
    print_left_out(explorer, out);
    bool complete = false, escaped = false;
    // Each section's result is stored before they are joined: chaining the calls with && would
    // stop at the first failure and leave the later sections unprinted.
    bool checks = print_exploration(explorer, proof, seconds, complete, out);
    bool start = print_start(explorer, proof, files, escaped, out);
    bool restarts = print_restarts(explorer, proof, files, out);
    bool chains = print_chains(explorer, proof, files, out);
    Verdict verdict;
    // Neither completeness nor the escape counts here, so a capped search that met no dead end can
    // be clean.
    verdict.clean = checks && start && restarts && chains;
    // Proven asks for more than clean: nothing left unexplored, and the end screen reached from a
    // new game. With all checks held but the cap hit, the verdict is clean and not proven.
    verdict.proven = verdict.clean && complete && escaped;
    if (verdict.proven)
        out << "PROVEN: the house can always be escaped\n";
    else if (verdict.clean)
        out << "NO DEAD END FOUND in the states explored, but the search was cut short: not a "
               "proof\n";
    else
        out << "NOT PROVEN: a dead end, or a check that failed, is shown above\n";
    return verdict;
}

}  // namespace yashiki::solver
