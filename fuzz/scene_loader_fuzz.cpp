// libFuzzer target: any bytes as a scene file, loaded with every check the
// game makes; a message that names no file, or a reader that throws, counts
// as a crash too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reliability/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const yashiki::fuzzing::SceneFuzzer fuzzer;
    const auto error = fuzzer.load({reinterpret_cast<const char*>(data), size});
    if (!error) return 0;
    if (const auto why = fuzzer.unclear(*error)) {
        std::fprintf(stderr, "unclear loader message: %s\n", why->c_str());
        std::abort();
    }
    return 0;
}
