// The yashiki executable: the desktop game, or the scripted host with --script.
#include "host/command_line.h"

int main(int argc, char** argv) {
    return yashiki::run_command_line(argc, argv);
}
