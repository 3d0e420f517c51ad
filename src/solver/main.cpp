// yashiki-solve: explores the game scene from a new game through every action
// a player can take, then continues from every progress it stored, and proves
// that the end screen can be reached from every state it met; a dead end is
// written as a script that `yashiki --script` replays.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "host/session.h"
#include "solver/analysis.h"
#include "solver/explorer.h"
#include "solver/report.h"

namespace {

using namespace yashiki;

// Printed with exit code 2 whenever parse refuses the command line or main refuses a zero count.
constexpr std::string_view kUsage =
    "usage: yashiki-solve [--assets DIR] [--max-states N [--bounded]] [--workers N]\n"
    "                     [--dead-end-script FILE] [--escape-script FILE]\n"
    "                     [--lost-progress-script FILE]\n"
    "Explores every state of the game scene from a new game and after every restart,\n"
    "and exits 0 when the end screen can be reached from all of them, and no quit at\n"
    "any frame of a timed chain loses progress. With --bounded,\n"
    "a search cut short by --max-states exits 0 when it met no dead end.\n";

struct Options {
    solver::ExploreOptions explore;
    solver::ReportFiles files;
    bool bounded = false;
};

// Reads the flags left to right, so a flag given twice keeps its last value. An unknown flag, or a
// flag whose value is missing, gives nullopt.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    options.explore.assets = default_assets_folder(argv[0]);
    // hardware_concurrency may answer 0 when it cannot tell; without the max, main would then
    // refuse its own default.
    options.explore.workers = std::max(1u, std::thread::hardware_concurrency());
    options.files.dead_end_script = "yashiki-dead-end.script";
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--bounded") {
            options.bounded = true;
            continue;
        }
        // Only --bounded stands alone; every other flag takes the next argument, whatever it looks
        // like, as its value.
        if (i + 1 >= argc) return std::nullopt;
        std::string value = argv[++i];
        // The two numbers go through strtoull and strtoul, which give 0 for text that does not
        // start with a number: "--workers x" becomes 0 workers, which main refuses.
        if (flag == "--assets")
            options.explore.assets = value;
        else if (flag == "--max-states")
            options.explore.max_states = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--workers")
            options.explore.workers =
                static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else if (flag == "--dead-end-script")
            options.files.dead_end_script = value;
        else if (flag == "--escape-script")
            options.files.escape_script = value;
        else if (flag == "--lost-progress-script")
            options.files.lost_progress_script = value;
        else
            return std::nullopt;
    }
    // Copied after the loop so that --assets counts wherever it stands: the replays must load the
    // same assets as the exploration.
    options.files.assets = options.explore.assets;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options || options->explore.max_states == 0 || options->explore.workers == 0) {
        std::cerr << kUsage;
        return 2;
    }
    // The time printed covers the exploration and the proof, but not the replays that report makes
    // for its scripts.
    auto start = std::chrono::steady_clock::now();
    solver::Explorer explorer(options->explore);
    if (auto error = explorer.run()) {
        std::cerr << "yashiki-solve: " << *error << "\n";
        return 2;
    }
    solver::Proof proof = solver::prove(explorer.graph());
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    solver::Verdict verdict = solver::report(explorer, proof, options->files, seconds, std::cout);
    // A search stopped by the cap that met no dead end is clean but not proven: it exits 1, or 0
    // with --bounded. Code 2 is kept for a run that could not be made at all.
    return verdict.proven || (options->bounded && verdict.clean) ? 0 : 1;
}
