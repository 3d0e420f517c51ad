// The solver's figures, as it prints them, and its verdict.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "solver/analysis.h"
#include "solver/explorer.h"

namespace yashiki::solver {

struct ReportFiles {
    std::filesystem::path assets;
    std::filesystem::path dead_end_script;
    std::filesystem::path escape_script;  // empty: not written
    std::filesystem::path lost_progress_script = "yashiki-lost-progress.script";
};

struct Verdict {
    // The end screen reachable, no dead end, no check failed, nothing left unexplored.
    bool proven = false;
    // No dead end and no failed check among the states a search cut short explored.
    bool clean = false;
};

// Prints the figures and writes the scripts.
Verdict report(const Explorer& explorer, const Proof& proof, const ReportFiles& files,
               double seconds, std::ostream& out);

}  // namespace yashiki::solver
