// libFuzzer target: any bytes as a script for the scripted host over its
// fixture scenes; a failure that names no line, or a script that runs past
// its frame limit, counts as a crash too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reliability/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result =
        yashiki::fuzzing::run_fuzz_script({reinterpret_cast<const char*>(data), size});
    if (const auto why = yashiki::fuzzing::unclear(result)) {
        std::fprintf(stderr, "unclear script result: %s\n", why->c_str());
        std::abort();
    }
    return 0;
}
