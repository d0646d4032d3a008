// A confirmed online code's map look-up (the map file read, parsed and the code's member taken,
// as every confirm of a code of its length does) beside the read of the same file alone, for a
// map of a thousand codes.
#include "lobby/rewards/Coupons.h"
#include "platform/resources/FileUtils.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kMappedCodes = 1000;

// A map of `kMappedCodes` eight-character codes in a folder searched first; the last code's.
std::string writeMap(const gn::testing::TempFolder& folder) {
    std::ofstream map(folder.file(std::string(gravenook::kCouponClasses[0].mapFile)));
    map << "{\"COUPON\": {";
    std::string last;
    for (int n = 0; n < kMappedCodes; ++n) {
        last = "CODE" + std::to_string(1000 + n);
        map << (n ? ", " : "") << '"' << last << "\": \"Obj" << n << "abcdefg\"";
    }
    map << "}}";
    gn::FileUtils::shared().setAssetFolders({folder.path()});
    return last;
}

void BM_CouponMapLookUp(benchmark::State& state) {
    gn::testing::TempFolder folder;
    const std::string code = writeMap(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gravenook::mappedObjectId(gravenook::kCouponClasses[0], code));
    }
    gn::FileUtils::shared().setAssetFolders({});
}
BENCHMARK(BM_CouponMapLookUp)->Unit(benchmark::kMicrosecond);

void BM_CouponMapReadAlone(benchmark::State& state) {
    gn::testing::TempFolder folder;
    (void)writeMap(folder);
    const std::string file(gravenook::kCouponClasses[0].mapFile);
    for (auto _ : state) benchmark::DoNotOptimize(gn::FileUtils::shared().getStringFromFile(file));
    gn::FileUtils::shared().setAssetFolders({});
}
BENCHMARK(BM_CouponMapReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
