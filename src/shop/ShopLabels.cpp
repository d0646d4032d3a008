// The shop's label refresh. The shop keeps no model of the player's progress: after every change
// its handlers call fontChange, which re-reads the store and rewrites the gold and diamonds and
// then the open tab's labels, colours, marks and gauges, each tab by its own section. It makes
// no node, starts no action and changes no font.
#include "platform/base/Log.h"
#include "shell/SafeFormat.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

struct TabSection {
    int tab;
    void (ShopScene::*refresh)();
};
constexpr std::array<TabSection, 3> kTabSections{{
    {kUpgradeTab, &ShopScene::fontChangeUpgrades},
    {kServantTab, &ShopScene::fontChangeServants},
    {kItemTab, &ShopScene::fontChangeItems},
}};

}  // namespace

void ShopScene::fontChange() {
    gi_gold = LoadData("DB_GOLD", 0);
    setText(gp_goldLabel, safeFormat("%d", {gi_gold}));
    gi_cash = LoadData("DB_CASH", 0);
    setText(gp_cashLabel, safeFormat("%d", {gi_cash}));
    const auto section = std::ranges::find(kTabSections, gi_shopTab, &TabSection::tab);
    if (section != kTabSections.end()) (this->*section->refresh)();
    gn::engineLog("fontChange OK........");
}

}  // namespace gravenook
