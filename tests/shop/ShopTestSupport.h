// What the shop tests share: the headless engine with placeholder art on a folder of
// translation files written for the test (English texts are their own keys, Korean and
// Japanese ones carry a prefix, the Japanese file lacks "BuyTitle"), recording audio, game
// services, analytics and purchases, a fixed device; the player preset in the memory store; and
// the shop entered as the lobby enters it, through its loading.
#pragma once

#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shop/ShopScene.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"
#include "support/TempFolder.h"
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gravenook::test {

// The shop's keys of the "SHOP" section and their slots, written out from the slot table the
// shop is built to, independently of the shop's own list.
inline std::vector<std::pair<std::string, int>> shopKeysAndSlots() {
    struct Run {
        const char* family;
        int first, last, slot;
    };
    const Run runs[] = {
        {"UpgradeName", 1, 6, 0},
        {"Upgrade", 1, 16, 10},
        {"UnitLvMax", 2, 3, 28},
        {"Unit", 0, 14, 32},
        {"UnitInfo", 1, 14, 50},
        {"UnitAbility", 1, 14, 70},
        {"UnitStatusString", 1, 3, 120},
        {"UnitStatus", 1, 14, 123},
        {"Item", 1, 12, 91},
    };
    std::vector<std::pair<std::string, int>> keys;
    for (const Run& run : runs) {
        for (int n = run.first; n <= run.last; ++n)
            keys.emplace_back(run.family + std::to_string(n), run.slot + n - run.first);
    }
    const std::pair<const char*, int> singles[] = {
        {"UnitLvMax", 27},   {"UnitName", 30},   {"UnitAbilityInfo", 68}, {"UnitAbility", 69},
        {"ItemName", 90},    {"ItemInfo1", 110}, {"ItemInfo2", 111},      {"ItemInfo3", 112},
        {"ItemInfo5", 113},  {"ItemInfo7", 114}, {"ItemInfo9", 115},      {"ItemInfo10", 116},
        {"ItemInfo11", 117}, {"BuyTitle", 140},  {"BuyCashTitle", 141},
    };
    for (const auto& [key, slot] : singles) keys.emplace_back(key, slot);
    return keys;
}

// The image a sprite shows (a sheet frame's or a file's name); empty for any other node.
inline std::string imageOfNode(const gn::Node* node) {
    const auto* sprite = dynamic_cast<const gn::Sprite*>(node);
    return sprite ? sprite->getResourceName() : std::string();
}

inline constexpr const char* kKoreanPrefix = "ko ";
inline constexpr const char* kJapanesePrefix = "ja ";

class ShopTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    ShopTest() : engine(texts.path()) {
        writeTranslation("translationGN_en.json", "", true);
        writeTranslation("translationGN_kr.json", kKoreanPrefix, true);
        writeTranslation("translationGN_jp.json", kJapanesePrefix, false);
        engine.usePlaceholderImages();
        install(kAudio | kAnalytics | kGameServices | kPurchases | kDevice);
        presetPlayer();
    }

    ~ShopTest() override { engine.reset(); }

    // English texts, the first hero chosen.
    static void presetPlayer() {
        gn::settings().setInt("Language", 2);
        save("DB_Choice", 1);
    }

    void writeTranslation(const std::string& file, const std::string& prefix, bool withBuyTitle) const {
        gn::testing::writeTranslationFile(texts.file(file), "SHOP", shopKeysAndSlots(), prefix,
                                          withBuyTitle ? "" : "BuyTitle",
                                          "\"TITLE\": {\"Unit20\": \"not the shop's\"}");
    }

    static void save(const std::string& name, int value, int index = 0, int hero = 1) {
        SaveStore().save(name, value, index, hero);
    }
    static int load(const std::string& name, int index = 0, int hero = 1) {
        return SaveStore().load(name, index, hero);
    }

    // The shop as the lobby opens it: made through its scene with "ShopMenu" at `tab` (none
    // written when it is negative), past the 0.1 s delay and its texture loads: built.
    ShopScene* enterShop(int tab = 1) {
        if (tab >= 0) gn::settings().setInt("ShopMenu", tab);
        engine.runScene(ShopScene::createScene());
        ShopScene* scene = shop();
        for (int frame = 0; frame < 20 && scene && !scene->textureBatch.requested(); ++frame)
            engine.stepFrames(1);
        for (int i = 0; i < 5 && !built(scene); ++i) engine.finishTextureLoads();
        return scene;
    }

    // A built shop with nothing recorded yet of its sounds and its log.
    ShopScene* freshShop(int tab = 1) {
        ShopScene* scene = enterShop(tab);
        audio->clearCalls();
        engine.clearLog();
        return scene;
    }

    static bool built(const ShopScene* scene) { return scene && scene->gp_buyConfirm; }

    // The shop layer of the running scene, or null.
    ShopScene* shop() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<ShopScene*>(scene->getChildren().front().get());
    }

    // The button with this tag anywhere below `node` (the running scene by default), or null.
    gn::MenuItemSprite* button(int tag, gn::Node* below = nullptr) const {
        return buttonBelow(below ? below : engine.scene(), tag);
    }
    static gn::MenuItemSprite* buttonBelow(gn::Node* node, int tag) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            auto* item = dynamic_cast<gn::MenuItemSprite*>(child.get());
            if (item && item->getTag() == tag) return item;
            if (gn::MenuItemSprite* found = buttonBelow(child.get(), tag)) return found;
        }
        return nullptr;
    }

    // The button whose normal image is `normal` (and whose tag is `tag`, unless it is negative)
    // below `node` (the running scene by default). Tags repeat across the shop's four handlers.
    gn::MenuItemSprite* buttonShowing(const std::string& normal, gn::Node* below = nullptr,
                                      int tag = -1) const {
        return buttonShowingBelow(below ? below : engine.scene(), normal, tag);
    }
    static gn::MenuItemSprite* buttonShowingBelow(gn::Node* node, const std::string& normal, int tag) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            auto* item = dynamic_cast<gn::MenuItemSprite*>(child.get());
            if (item && imageOfNode(item->getNormalImage()) == normal && (tag < 0 || item->getTag() == tag))
                return item;
            if (gn::MenuItemSprite* found = buttonShowingBelow(child.get(), normal, tag)) return found;
        }
        return nullptr;
    }

    static std::string imageOf(const gn::Node* node) { return imageOfNode(node); }

    int effectCount(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio->effectsPlayed()) count += played == file ? 1 : 0;
        return count;
    }

    gn::testing::TempFolder texts;  // before the engine: it is the engine's search folder
    gn::testing::EngineHarness engine;
    // audio, analytics, gameServices, purchases, device: RecordingServices
};

}  // namespace gravenook::test
