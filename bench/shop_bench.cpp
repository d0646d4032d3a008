// The shop on the headless engine, started as `--scene shop` starts it (on the stand-in art):
// its whole build, from the texture completion that builds it to the end of the build (the
// sheets, the text table, every tab, popup and label, the opening tab and its refresh), on a
// shop made afresh each time; one refresh of the upgrade tab on the running shop, whose six
// store reads go to the program's own settings file; one refresh of the servant tab with a
// servant chosen (its cards' levels and experience, the chosen servant's ability level: ten
// reads); one touch on an upgrade column, which chooses it (its refresh included); the item tab's
// refresh with a chosen item (its counts, prices and the described item's numbers); and the grant
// of one diamond pack by its code, the mailbox taken and the purchase stored in one batch of that
// file. Each is meant to stay within one frame (16.67 ms), the refreshes within 1 ms.
#include "GameRun.h"
#include "platform/base/Ref.h"
#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shop/ShopScene.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFramesToBuild = 30;  // the shop's 0.1 s delay and its texture loads

gravenook::ShopScene* runningShop() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<gravenook::ShopScene*>(scene->getChildren().front().get());
}

// The running shop once built; null (the benchmark skipped) when it could not be started.
gravenook::ShopScene* startShop(gn::bench::GameRun& run, benchmark::State& state) {
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return nullptr;
    }
    for (int i = 0; i < kFramesToBuild; ++i) run.frame();
    gravenook::ShopScene* shop = runningShop();
    if (!shop || !shop->gp_buyConfirm) state.SkipWithError("the shop was not built");
    return shop && shop->gp_buyConfirm ? shop : nullptr;
}

void BM_ShopBuild(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop"});
    if (!startShop(run, state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        gn::RefPtr<gravenook::ShopScene> shop(gravenook::ShopScene::create());
        shop->loadImages(0);
        shop->textureBatch.complete(nullptr);
        shop->textureBatch.complete(nullptr);
        state.ResumeTiming();
        shop->textureBatch.complete(nullptr);  // the third completion builds
        state.PauseTiming();
        gn::purchases().removeListener();
        shop->cleanup();
        shop = nullptr;
        run.frame();  // the four real completions, dropped with the shop that was cleaned up
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopBuild)->Unit(benchmark::kMicrosecond);

void BM_ShopUpgradeTabRefresh(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop", "--set", "ShopMenu=1"});
    gravenook::ShopScene* shop = startShop(run, state);
    if (!shop) return;
    shop->gi_choice_SubMenu = 3;  // the detail of a chosen upgrade too
    for (auto _ : state) shop->fontChange();
}
BENCHMARK(BM_ShopUpgradeTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_ShopServantTabRefresh(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop", "--set", "ShopMenu=2"});
    gravenook::ShopScene* shop = startShop(run, state);
    if (!shop) return;
    shop->gi_choice_SubMenu = 3;  // servant 2, whose panel formats decimals
    for (auto _ : state) shop->fontChange();
}
BENCHMARK(BM_ShopServantTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_ShopColumnTouch(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop", "--set", "ShopMenu=1"});
    gravenook::ShopScene* shop = startShop(run, state);
    if (!shop) return;
    // The third column, as the engine hands a touch that began there to the shop.
    gn::RefPtr<gn::Touch> touch(new gn::Touch(0, shop->gp_entryFrame[2]->getPosition()));
    touch->release();
    const std::vector<gn::Touch*> touches{touch.get()};
    gn::Event event(gn::Event::Type::Touch);
    for (auto _ : state) shop->onTouchesBegan(touches, &event);
}
BENCHMARK(BM_ShopColumnTouch)->Unit(benchmark::kMicrosecond);

void BM_ShopItemTabRefresh(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop", "--set", "ShopMenu=3"});
    gravenook::ShopScene* shop = startShop(run, state);
    if (!shop) return;
    shop->gi_choice_SubMenu = 3;  // a battery: a description with two numbers
    for (auto _ : state) shop->fontChange();
}
BENCHMARK(BM_ShopItemTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_ShopPackGrant(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--scene", "shop", "--set", "ShopMenu=4"});
    gravenook::ShopScene* shop = startShop(run, state);
    if (!shop) return;
    for (auto _ : state) {
        state.PauseTiming();
        gn::settings().setInt(gravenook::kPurchaseMailboxKey, 600);  // as the platform reports it
        (void)gn::settings().flush();
        state.ResumeTiming();
        shop->CashBuyEnd();
    }
}
BENCHMARK(BM_ShopPackGrant)->Unit(benchmark::kMicrosecond);

}  // namespace
