// The servants' profiles and videos: the popup's place per card, its lines from the one servant
// function, the empty card of the last page; the video address per servant and language code,
// the music's volume off and back by "Bgm", the plain page on closing, an empty address.
#include "ShopTestSupport.h"
#include "data/ServantStats.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/WebView.h"
#include "shell/SafeFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;

class ProfilesTest : public ShopTest {
protected:
    // The page is written straight into the scene, so no page-turning callback runs. The callbacks
    // under test are passed only a card's tag and have to take the page from gi_SubMenu.
    ShopScene* onPage(int page) {
        ShopScene* s = freshShop(2);
        s->gi_SubMenu = page;
        return s;
    }
    // A missing label reads "(none)", so a check against "" passes only for a label that exists
    // and is empty.
    static std::string text(const gn::RefPtr<gn::Label>& label) {
        return label ? label->getString() : "(none)";
    }
};

TEST_F(ProfilesTest, EachCardsProfileStandsOverItAndShowsItsServant) {
    struct Case {
        int page;
        int card;
        int servant;
        int servantNum;
        int level;
    };
    // With three cards to a page, servant = 3 * (page - 1) + card: page 3, card 2 gives 8. Level 0
    // stands for a servant not owned.
    for (const Case& c : {Case{1, 1, 1, 1, 3}, Case{3, 2, 8, 22, 12}, Case{4, 3, 12, 33, 30},
                          Case{5, 1, 13, 41, 0}, Case{5, 2, 14, 42, 7}}) {
        SCOPED_TRACE(c.servant);
        save("DB_UnitLv", c.level, c.servant);
        save("DB_UnitLife", 4, c.servant);
        ShopScene* s = onPage(c.page);
        // Hidden by hand, so that only the callback can account for the popup being visible below.
        s->gp_profilePopup->setVisible(false);
        s->subCallback(S::tagProfile1 + c.card - 1);
        EXPECT_TRUE(s->gp_profilePopup->isVisible());
        // Cards stand 192 apart: x is 475 for card 1, 667 for card 2 and 859 for card 3.
        EXPECT_EQ(s->gp_profilePopup->getPosition(), (gn::Vec2{475.0f + 192 * (c.card - 1), 337}));
        EXPECT_EQ(effectCount("IE01.wav"), 1);
        // The cache counts servants from 0 where the save counts from 1, and it holds the saved
        // level itself: servant 13 stays at 0 here.
        EXPECT_EQ(s->gi_unitLvCache[c.servant - 1], c.level);
        // The one servant function, which shows a servant not owned at level 1.
        ServantStatBlock expected;
        loadServantDataShop(expected, c.servantNum, c.level, 4);
        char attack[32];
        char speed[32];
        std::snprintf(attack, sizeof attack, "%.0f", expected.gf_unitAttack);
        std::snprintf(speed, sizeof speed, "%.1f", expected.gf_unitAttackTime);
        // The texts go by the servant's running number and the stats by servantNum: servant 8
        // expects "Unit8", though its block is loaded under 22.
        EXPECT_EQ(text(s->gp_profileName), "Unit" + std::to_string(c.servant));
        EXPECT_EQ(text(s->gp_profileAttack), std::string("UnitStatusString1") + attack);
        EXPECT_EQ(text(s->gp_profileSpeed), std::string("UnitStatusString2") + speed);
        EXPECT_EQ(text(s->gp_profileStatus), "UnitStatusString3UnitStatus" + std::to_string(c.servant));
        // Had the servant function left the block at zero, popup and expectation could agree on
        // "0" and prove nothing.
        EXPECT_NE(expected.gf_unitAttack, 0.0f);
        // Its close button hides it.
        s->ClosemenuCallback(S::tagCloseProfile);
        EXPECT_FALSE(s->gp_profilePopup->isVisible());
    }
}

// Page 5 has servants 13 and 14 only; its third card would be number 15. Filling the popup with
// servant 13 first makes any line left uncleared show up.
TEST_F(ProfilesTest, TheLastPagesThirdCardOpensAnEmptyProfile) {
    ShopScene* s = onPage(5);
    s->subCallback(S::tagProfile1);  // servant 13 fills the lines first
    s->ClosemenuCallback(S::tagCloseProfile);
    s->subCallback(S::tagProfile3);
    EXPECT_TRUE(s->gp_profilePopup->isVisible());
    EXPECT_EQ(s->gp_profilePopup->getPosition(), (gn::Vec2{859, 337}));
    for (const auto* line :
         {&s->gp_profileName, &s->gp_profileAttack, &s->gp_profileSpeed, &s->gp_profileStatus})
        EXPECT_EQ(text(*line), "");
}

TEST_F(ProfilesTest, TheVideoOfEachServantInEachLanguageAndTheMusicsVolume) {
    const char* suffix[4] = {"", "En", "Ko", "Ja"};
    for (int servant = 1; servant <= 14; ++servant) {
        for (int code = 1; code <= 3; ++code) {
            // Each pair gets an address of its own, such as "servantVideo8Ja" leading to one
            // ending in "8Ja", so a mix-up of servant or language changes the URL. Codes start at
            // 1, which leaves suffix[0] unused.
            gn::settings().setString("servantVideo" + std::to_string(servant) + suffix[code],
                                     "https://videos.example/" + std::to_string(servant) + suffix[code]);
        }
    }
    gn::settings().setString("videoStopPageAddress", "https://videos.example/blank");
    struct Case {
        int page;
        int card;
        int code;
        const char* address;
    };
    for (const Case& c : {Case{1, 1, 1, "1En"}, Case{1, 3, 2, "3Ko"}, Case{3, 2, 3, "8Ja"},
                          Case{5, 1, 1, "13En"}, Case{5, 2, 2, "14Ko"}}) {
        SCOPED_TRACE(c.address);
        // A true "Bgm" means the music is off, so closing the video must leave the volume at 0
        // rather than raise it to 1.
        for (const bool muted : {false, true}) {
            gn::settings().setBool("Bgm", muted);
            ShopScene* s = onPage(c.page);
            s->gi_languageCode = c.code;
            // The volume starts out matching the setting: unmuted it has to go 1, 0, 1, while
            // muted it stays at 0 throughout.
            gn::audio().setBackgroundMusicVolume(muted ? 0.0f : 1.0f);
            s->subCallback(S::tagVideo1 + c.card - 1);
            EXPECT_TRUE(s->gp_videoView->isVisible());
            EXPECT_EQ(effectCount("IE01.wav"), 1);
            EXPECT_EQ(s->gp_videoView->getURL(), std::string("https://videos.example/") + c.address);
            EXPECT_EQ(gn::audio().backgroundMusicVolume(), 0.0f);
            s->menuCallback(S::tagCloseVideo);
            EXPECT_FALSE(s->gp_videoView->isVisible());
            EXPECT_EQ(s->gp_videoView->getURL(), "https://videos.example/blank") << "the plain page stops it";
            EXPECT_EQ(gn::audio().backgroundMusicVolume(), muted ? 0.0f : 1.0f);
        }
    }
}

TEST_F(ProfilesTest, TheEmptyCardShowsTheLastPageAndAnEmptyAddressLoadsNothing) {
    gn::settings().setString("videoStopPageAddress", "https://videos.example/blank");
    ShopScene* s = onPage(5);
    s->gi_languageCode = 1;
    s->subCallback(S::tagVideo3);
    EXPECT_TRUE(s->gp_videoView->isVisible());
    EXPECT_EQ(s->gp_videoView->loadCount(), 0) << "nothing before the first video";
    EXPECT_EQ(gn::audio().backgroundMusicVolume(), 0.0f);
    s->menuCallback(S::tagCloseVideo);
    // Cleared so that the one message counted below can only come from the next touch.
    engine.clearLog();
    s->subCallback(S::tagVideo1);  // servant 13, no address set
    EXPECT_EQ(engine.countLogged("no address is set under servantVideo13En"), 1);
    EXPECT_EQ(s->gp_videoView->getURL(), "https://videos.example/blank") << "the view keeps the plain page";
    s->menuCallback(S::tagCloseVideo);
    s->subCallback(S::tagVideo3);
    EXPECT_EQ(s->gp_videoView->getURL(), "https://videos.example/blank");
    // The count goes 0 at the empty card, 1 at the first closing, still 1 for the missing address,
    // 2 at the second closing, and the empty card adds none.
    EXPECT_EQ(s->gp_videoView->loadCount(), 2) << "two closings, no video";
}

}  // namespace
}  // namespace gravenook::test
