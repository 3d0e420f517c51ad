// The table of script commands, and the expect command's own table.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/script_context.h"
#include "host/script_text.h"

namespace yashiki::script {

struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t min_args;
    std::size_t max_args;
    // Whether the events it causes are what the following expects look at.
    bool opens_window;
    Outcome (*run)(Context&, const Line&);
};

// Runs one line that has words: looks up its command and checks its arguments.
Outcome run_line(Context& context, const Line& line);

// Checks the argument count of a line against a command's.
Outcome check_arguments(const Command& command, const Line& line, std::size_t first_arg);

Outcome run_expect(Context& context, const Line& line);

}  // namespace yashiki::script
