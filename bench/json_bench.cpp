// What the JSON helpers' nesting limit costs: a translation file's text parsed through
// gn::json::parse (which counts the nesting first) beside the same text parsed by the library
// alone.
#include "platform/json/Json.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Shaped like a translation file: five sections of about a hundred texts each.
constexpr std::array kSections{"TITLE", "PLAY", "STAGE", "SHOP", "ETC"};
constexpr int kTextsPerSection = 100;

const std::string& translationText() {
    static const std::string text = [] {
        nlohmann::json root = nlohmann::json::object();
        for (const char* section : kSections) {
            for (int i = 1; i <= kTextsPerSection; ++i)
                root[section][std::string(section) + std::to_string(i)] =
                    "Kill %d monsters in %d seconds [" + std::to_string(i) + "] \"quoted\"";
        }
        return root.dump(4);
    }();
    return text;
}

void BM_JsonParseWithDepthLimit(benchmark::State& state) {
    const std::string& text = translationText();
    for (auto _ : state) benchmark::DoNotOptimize(gn::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonParseWithDepthLimit)->Unit(benchmark::kMicrosecond);

void BM_JsonParseLibraryAlone(benchmark::State& state) {
    const std::string& text = translationText();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text.begin(), text.end(), nullptr, false));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonParseLibraryAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
