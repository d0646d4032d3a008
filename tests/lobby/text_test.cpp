// The lobby's text table: every key in its slot, the file, font and language code chosen by the
// "Language" setting or the device, a key the file lacks, and a file that is missing or not JSON.
#include "LobbyTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/services/Device.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace gravenook::test {
namespace {

using TextTest = LobbyTest;

TEST_F(TextTest, EveryKeyFillsItsSlotAndTheOtherSlotsStayEmpty) {
    HelloWorld* scene = enterFromTitle();
    std::set<int> filled;
    for (const auto& [key, slot] : lobbyKeysAndSlots()) {
        EXPECT_EQ(scene->gs_text[slot], key) << "slot " << slot;
        filled.insert(slot);
    }
    EXPECT_EQ(filled.size(), 138u);
    for (int slot = 0; slot < kLobbyTextSlots; ++slot) {
        if (filled.count(slot)) continue;
        EXPECT_EQ(scene->gs_text[slot], "") << "slot " << slot;
    }
    EXPECT_EQ(scene->gs_text[101], "BuyTitle");
    EXPECT_EQ(scene->gs_text[102], "Logo1") << "the title's key of the same section";
    EXPECT_TRUE(engine.logged("Transiation OK"));
}

TEST_F(TextTest, TheSettingChoosesTheFileAndOnlyOtherwiseTheDeviceDoes) {
    struct Case {
        int setting;
        gn::DeviceLanguage device;
        const char* prefix;
        int fontIndex, languageCode;
    };
    for (const Case& c : {
             Case{1, gn::DeviceLanguage::Japanese, kKoreanPrefix, 2, 2},
             Case{2, gn::DeviceLanguage::Korean, "", 2, 1},
             Case{3, gn::DeviceLanguage::Korean, kJapanesePrefix, 0, 3},
             Case{0, gn::DeviceLanguage::Korean, kKoreanPrefix, 2, 2},
             Case{0, gn::DeviceLanguage::Japanese, kJapanesePrefix, 0, 3},
             Case{0, gn::DeviceLanguage::Other, "", 2, 1},  // a German device reads English
             Case{7, gn::DeviceLanguage::Japanese, kJapanesePrefix, 0, 3},
         }) {
        gn::settings().setInt("Language", c.setting);
        device->setLanguage(c.device);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gs_text[textSlot("Menu", 1)], std::string(c.prefix) + "Menu1")
            << "Language " << c.setting;
        EXPECT_EQ(scene->gi_fontIndex, c.fontIndex) << "Language " << c.setting;
        EXPECT_EQ(scene->gi_languageCode, c.languageCode) << "Language " << c.setting;
        const gn::Label* caption = labelWithText(std::string(c.prefix) + "Menu12");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getFontFile(), fontList[c.fontIndex]);
    }
}

TEST_F(TextTest, AKeyTheFileLacksIsAnEmptyText) {
    gn::settings().setInt("Language", 3);  // the Japanese file has no "Push"
    HelloWorld* scene = enterFromTitle();
    EXPECT_EQ(scene->gs_text[199], "");
    EXPECT_EQ(scene->gs_text[198], std::string(kJapanesePrefix) + "FaceBook3");
}

TEST_F(TextTest, AMissingOrMalformedFileLeavesEveryTextEmptyAndTheLobbyStillBuilds) {
    for (const char* content : {static_cast<const char*>(nullptr), "{\"TITLE\": {\"Menu1\": ", "[1, 2, 3]"}) {
        engine.reset();
        engine.usePlaceholderImages();
        presetPlayer();
        std::remove(texts.file("translationGN_en.json").c_str());
        if (content) std::ofstream(texts.file("translationGN_en.json")) << content;
        HelloWorld* scene = enterFromTitle();
        ASSERT_TRUE(built(scene));
        for (int slot = 0; slot < kLobbyTextSlots; ++slot)
            EXPECT_EQ(scene->gs_text[slot], "") << "slot " << slot << (content ? " malformed" : " missing");
        EXPECT_EQ(scene->gi_fontIndex, 2);
    }
}

// The build's stand-in translation files, in which every text is its key, know every key the
// lobby reads, so a development run shows a word wherever the lobby has a caption.
TEST_F(TextTest, TheStandInTranslationsHoldEveryLobbyKey) {
    engine.setFixtureFolder(gn::testing::kStandInAssets);
    for (int language : {1, 2, 3}) {
        gn::settings().setInt("Language", language);
        HelloWorld* scene = enterFromTitle();
        for (const auto& [key, slot] : lobbyKeysAndSlots()) EXPECT_EQ(scene->gs_text[slot], key) << language;
    }
}

}  // namespace
}  // namespace gravenook::test
