// The yashiki executable: the desktop game, or the scripted host with --script.
#include <csignal>

#include "host/command_line.h"

int main(int argc, char** argv) {
    // A file grown past the file-size limit is a write error that is reported
    // (a screenshot, the save), not a reason to kill the game.
    std::signal(SIGXFSZ, SIG_IGN);
    return yashiki::run_command_line(argc, argv);
}
