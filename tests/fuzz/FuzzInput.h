// What the fuzz drivers share: the standard entry point's declaration, a reader that cuts one
// input into the several parts some parsers take, and the check that stops a run on a broken
// promise (a crash the sanitizers and the fuzzer report like any other).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace gn::fuzz {

// The input's bytes as text; parsers take any bytes, not only valid UTF-8.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cuts an input into parts at each zero byte, the one byte that no command-line argument or
// text field a parser sees can hold; the seeds are written the same way. N zero bytes give
// N + 1 parts.
inline std::vector<std::string_view> parts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> cut;
    std::string_view rest = asText(data, size);
    for (std::size_t zero = rest.find('\0'); zero != std::string_view::npos; zero = rest.find('\0')) {
        cut.push_back(rest.substr(0, zero));
        rest.remove_prefix(zero + 1);
    }
    cut.push_back(rest);
    return cut;
}

// A promise of the parser under test; a broken one ends the run loudly.
inline void check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

}  // namespace gn::fuzz
