// The shop's text table: every key in its slot, the file, font and language code chosen by the
// "Language" setting or else the device, a key the file lacks, and a file that is missing, not
// JSON or without the "SHOP" section.
#include "ShopTestSupport.h"
#include "platform/services/Device.h"
#include "shell/TextTable.h"
#include "shop/ShopTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace gravenook::test {
namespace {

class ShopTextTest : public ShopTest {
protected:
    // A shop made as the loading scene makes it, with its texts loaded.
    ShopScene* loadedTexts() {
        made = gn::RefPtr<ShopScene>(ShopScene::create());
        made->TransiationString();
        return made.get();
    }
    gn::RefPtr<ShopScene> made;
};

TEST_F(ShopTextTest, EveryKeyFillsItsSlotAndTheOtherSlotsStayEmpty) {
    const ShopScene* scene = loadedTexts();
    std::set<int> filled;
    for (const auto& [key, slot] : shopKeysAndSlots()) {
        EXPECT_EQ(scene->gs_text[slot], key) << "slot " << slot;
        filled.insert(slot);
    }
    for (int slot = 0; slot < kShopTextSlots; ++slot) {
        if (!filled.count(slot)) {
            EXPECT_EQ(scene->gs_text[slot], "") << "slot " << slot;
        }
    }
    // The servant texts stop at the last servant with a card.
    EXPECT_EQ(filled.count(shopTextSlot("Unit", 14) + 1), 0u);
    EXPECT_TRUE(engine.logged("Transiation OK"));
}

TEST_F(ShopTextTest, TheSettingChoosesTheFileAndOnlyOtherwiseTheDeviceDoes) {
    struct Case {
        int setting;
        gn::DeviceLanguage device;
        const char* prefix;
        int fontIndex, languageCode;
    };
    for (const Case& c : {
             Case{1, gn::DeviceLanguage::Japanese, kKoreanPrefix, 2, 2},
             Case{2, gn::DeviceLanguage::Japanese, "", 2, 1},
             Case{3, gn::DeviceLanguage::Korean, kJapanesePrefix, 0, 3},
             Case{0, gn::DeviceLanguage::Korean, kKoreanPrefix, 2, 2},
             Case{0, gn::DeviceLanguage::Japanese, kJapanesePrefix, 0, 3},
             Case{0, gn::DeviceLanguage::Other, "", 2, 1},  // a German device reads English
             Case{9, gn::DeviceLanguage::Other, "", 2, 1},
         }) {
        gn::settings().setInt("Language", c.setting);
        device->setLanguage(c.device);
        const ShopScene* scene = loadedTexts();
        EXPECT_EQ(scene->gs_text[shopTextSlot("ItemName")], std::string(c.prefix) + "ItemName")
            << "Language " << c.setting;
        EXPECT_EQ(scene->gi_fontIndex, c.fontIndex) << "Language " << c.setting;
        EXPECT_EQ(scene->gi_languageCode, c.languageCode) << "Language " << c.setting;
    }
}

TEST_F(ShopTextTest, AKeyTheFileLacksIsAnEmptyText) {
    gn::settings().setInt("Language", 3);  // the Japanese file has no "BuyTitle"
    const ShopScene* scene = loadedTexts();
    EXPECT_EQ(scene->gs_text[shopTextSlot("BuyTitle")], "");
    EXPECT_EQ(scene->gs_text[shopTextSlot("BuyCashTitle")], std::string(kJapanesePrefix) + "BuyCashTitle");
}

TEST_F(ShopTextTest, AMissingMalformedOrSectionlessFileLeavesEveryTextEmptyButKeepsTheLanguage) {
    gn::settings().setInt("Language", 1);
    for (const char* content : {static_cast<const char*>(nullptr), "{\"SHOP\": {\"Unit1\": ", "[1, 2, 3]",
                                "{\"TITLE\": {\"Unit1\": \"Unit1\"}}"}) {
        std::remove(texts.file("translationGN_kr.json").c_str());
        if (content) std::ofstream(texts.file("translationGN_kr.json")) << content;
        const ShopScene* scene = loadedTexts();
        for (int slot = 0; slot < kShopTextSlots; ++slot)
            EXPECT_EQ(scene->gs_text[slot], "") << "slot " << slot;
        EXPECT_EQ(scene->gi_fontIndex, 2);
        EXPECT_EQ(scene->gi_languageCode, 2);
    }
}

}  // namespace
}  // namespace gravenook::test
