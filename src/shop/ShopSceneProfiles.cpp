// The servants' profiles and videos: each card of the servant tab opens a popup over it with the
// servant's name, attack, attack speed and ability, taken from the one servant table, and a
// video view that plays the servant's page in the player's language with the music silenced.
#include "grants/OutsideAddresses.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "platform/store/SettingsStore.h"
#include "shell/SafeFormat.h"
#include "shell/SettingsKeys.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopServants.h"
#include "shop/ShopSounds.h"

namespace gravenook {
namespace {

// The popup stands over its card.
constexpr float kProfileX = 475;
constexpr float kProfileStep = 192;
constexpr float kProfileY = 337;

// The servant on card `card` (1 to 3) of the open page; 0 for the empty third card of the
// last page or a page that is none.
int servantOfPageCard(int page, int card) {
    if (page < 1 || page > pagesOf(kServantTab) || card < 1 || card > kServantsPerPage) return 0;
    const int servant = servantOfCard(page, card - 1);
    return servant <= kServantsWithCards ? servant : 0;
}

}  // namespace

void ShopScene::openProfile(int card) {
    playShopSound(ShopSound::Click);
    setShown(gp_profilePopup, true);
    if (gp_profilePopup)
        gp_profilePopup->setPosition({kProfileX + kProfileStep * static_cast<float>(card - 1), kProfileY});
    const int servant = servantOfPageCard(gi_SubMenu, card);
    if (servant == 0) {
        for (const auto* line : {&gp_profileName, &gp_profileAttack, &gp_profileSpeed, &gp_profileStatus})
            setText(*line, "");
        return;
    }
    const int level = LoadData("DB_UnitLv", servant);
    gi_unitLvCache[static_cast<std::size_t>(servant - 1)] = level;
    loadServantData(servantNumForSlot(servant), level);
    setText(gp_profileStatus, safeFormat("%s%s", {shopText(shopTextSlot("UnitStatusString", 3)),
                                                  shopText(shopTextSlotOf("UnitStatus", servant))}));
    setText(gp_profileName, shopText(shopTextSlotOf("Unit", servant)));
    setText(gp_profileAttack, safeFormat("%s%.0f", {shopText(shopTextSlot("UnitStatusString", 1)),
                                                    static_cast<double>(gf_unitAttack)}));
    setText(gp_profileSpeed, safeFormat("%s%.1f", {shopText(shopTextSlot("UnitStatusString", 2)),
                                                   static_cast<double>(gf_unitAttackTime)}));
}

void ShopScene::openVideo(int card) {
    playShopSound(ShopSound::Click);
    setShown(gp_videoView, true);
    // The music keeps playing, silent, until the view is closed.
    gn::audio().setBackgroundMusicVolume(0.0f);
    const int servant = servantOfPageCard(gi_SubMenu, card);
    if (servant == 0) return;  // the view keeps the page it showed last
    if (const PageAddress* address = servantVideoAddress(servant, gi_languageCode)) {
        loadPage(gp_videoView.get(), *address);
    } else {
        gn::engineLog("ShopScene: no video page for servant %d in language %d", servant, gi_languageCode);
    }
}

void ShopScene::closeVideo() {
    setShown(gp_videoView, false);
    loadPage(gp_videoView.get(), pageAddress(WebPage::VideoStop));
    if (!gn::settings().getBool(kMusicMutedKey)) gn::audio().setBackgroundMusicVolume(1.0f);
}

}  // namespace gravenook
