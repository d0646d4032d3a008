// What the lobby tests share: the headless engine with placeholder art on a folder of
// translation files written for the test (English texts are their own keys, Korean and
// Japanese ones carry a prefix, the Japanese file lacks "Push"), recording audio, game
// services, analytics and purchases, a fixed device; the player's progress preset in the
// memory store; and the lobby entered as a player reaches it, from the title or from another
// screen.
#pragma once

#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"
#include "support/RecordingSettingsStore.h"
#include "support/TempFolder.h"
#include "support/TranslationFiles.h"
#include "support/fakes/RecordingNotifications.h"
#include "support/fakes/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gravenook::test {

// The lobby's keys of the "TITLE" section and their slots, written out from the slot table the
// lobby is built to, independently of the lobby's own list.
inline std::vector<std::pair<std::string, int>> lobbyKeysAndSlots() {
    struct Run {
        const char* family;
        int first, last, slot;
    };
    const Run runs[] = {
        {"Menu", 1, 10, 0},         {"LvInfo", 1, 4, 10},      {"Menu", 11, 26, 14},
        {"Achv", 1, 18, 30},        {"Menu", 27, 28, 48},      {"ZizereInfo", 1, 6, 50},
        {"VeronicaInfo", 1, 6, 56}, {"KarminaInfo", 1, 6, 62}, {"ZionInfo", 1, 6, 68},
        {"Cavalis", 1, 6, 74},      {"Asharan", 1, 6, 80},     {"EventName", 1, 6, 105},
        {"EventTitle", 1, 7, 111},  {"EventUi", 1, 2, 118},    {"Stage", 1, 3, 120},
        {"DayAchvName", 1, 2, 129}, {"DayAchv", 1, 12, 131},   {"Menu", 31, 37, 181},
        {"Menu", 29, 30, 188},      {"Menu", 38, 42, 190},     {"FaceBook", 1, 3, 196},
    };
    std::vector<std::pair<std::string, int>> keys;
    for (const Run& run : runs) {
        for (int n = run.first; n <= run.last; ++n)
            keys.emplace_back(run.family + std::to_string(n), run.slot + n - run.first);
    }
    keys.emplace_back("BuyTitle", 101);
    keys.emplace_back("Logo1", 102);
    keys.emplace_back("Push", 199);
    return keys;
}

inline constexpr const char* kKoreanPrefix = "ko ";
inline constexpr const char* kJapanesePrefix = "ja ";

class LobbyTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    LobbyTest() : engine(texts.path()) {
        writeTranslation("translationGN_en.json", "", true);
        writeTranslation("translationGN_kr.json", kKoreanPrefix, true);
        writeTranslation("translationGN_jp.json", kJapanesePrefix, false);
        engine.usePlaceholderImages();
        install(kAudio | kAnalytics | kGameServices | kPurchases | kDevice);
        presetPlayer();
    }

    ~LobbyTest() override { engine.reset(); }

    // English texts and a player with the first hero at level 1.
    static void presetPlayer() {
        gn::settings().setInt("Language", 2);
        save("DB_Choice", 1);
        save("DB_Lv", 1, 1);
    }

    void writeTranslation(const std::string& file, const std::string& prefix, bool withPush) const {
        gn::testing::writeTranslationFile(texts.file(file), "TITLE", lobbyKeysAndSlots(), prefix,
                                          withPush ? "" : "Push", "\"PLAY\": {}");
        gn::FileUtils::shared().forgetLookups();
    }

    // A file of the test's texts folder, written or replaced while the engine runs: the file
    // layer remembers what its folders hold, so the change is announced to it.
    void writeTextFile(const std::string& file, const std::string& content) const {
        std::ofstream(texts.file(file)) << content;
        gn::FileUtils::shared().forgetLookups();
    }

    static void save(const std::string& name, int value, int index = 0, int hero = 1) {
        SaveStore().save(name, value, index, hero);
    }
    static int load(const std::string& name, int index = 0, int hero = 1) {
        return SaveStore().load(name, index, hero);
    }

    // The first lobby after the title: built in the frame that creates it.
    HelloWorld* enterFromTitle() {
        gn::settings().setBool("LogoStart", false);
        engine.runScene(HelloWorld::createScene());
        return lobby();
    }

    // A lobby entered from any other screen: made, its textures not yet asked for.
    HelloWorld* enterFromElsewhere() {
        gn::settings().setBool("LogoStart", true);
        engine.runScene(HelloWorld::createScene());
        return lobby();
    }

    // Frame by frame until the 0.1 s delay has passed and the textures are asked for; their
    // completions come in later frames.
    void requestTextures(const HelloWorld* scene) {
        for (int frame = 0; frame < 20 && scene->textureBatch.target() == 0; ++frame) engine.stepFrames(1);
    }

    // Past the 0.1 s delay and every texture completion: built.
    HelloWorld* enterAndLoad() {
        HelloWorld* scene = enterFromElsewhere();
        requestTextures(scene);
        for (int i = 0; i < 5 && !built(scene); ++i) engine.finishTextureLoads();
        return scene;
    }

    // The lobby layer of the running scene, or null.
    HelloWorld* lobby() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<HelloWorld*>(scene->getChildren().front().get());
    }

    static bool built(const HelloWorld* scene) { return scene && scene->gp_mainMenu; }

    // The button with this tag anywhere in the running scene, or null.
    gn::MenuItemSprite* button(int tag) const { return buttonBelow(engine.scene(), tag); }

    static gn::MenuItemSprite* buttonBelow(gn::Node* node, int tag) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            auto* item = dynamic_cast<gn::MenuItemSprite*>(child.get());
            if (item && item->getTag() == tag) return item;
            if (gn::MenuItemSprite* found = buttonBelow(child.get(), tag)) return found;
        }
        return nullptr;
    }

    // The image a sprite shows (a sheet frame's or a file's name).
    static std::string imageOf(const gn::Node* node) {
        const auto* sprite = dynamic_cast<const gn::Sprite*>(node);
        return sprite ? sprite->getResourceName() : std::string();
    }

    // Every node of that name below the scene, in drawing order.
    std::vector<gn::Node*> allNamed(const std::string& name) const {
        std::vector<gn::Node*> found;
        collect(engine.scene(), name, found);
        return found;
    }
    static void collect(gn::Node* node, const std::string& name, std::vector<gn::Node*>& found) {
        if (!node) return;
        for (const auto& child : node->getChildren()) {
            if (child->getName() == name) found.push_back(child.get());
            collect(child.get(), name, found);
        }
    }

    // The first label showing this text, or null.
    gn::Label* labelWithText(const std::string& text) const { return labelBelow(engine.scene(), text); }
    static gn::Label* labelBelow(gn::Node* node, const std::string& text) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            auto* label = dynamic_cast<gn::Label*>(child.get());
            if (label && label->getString() == text) return label;
            if (gn::Label* found = labelBelow(child.get(), text)) return found;
        }
        return nullptr;
    }

    int effectCount(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio->effectsPlayed()) count += played == file ? 1 : 0;
        return count;
    }

    gn::testing::TempFolder texts;  // before the engine: it is the engine's search folder
    gn::testing::EngineHarness engine;
    // audio, analytics, gameServices, purchases, device: RecordingServices
};

// The lobby with recorders of what its handlers hand on: the settings store's writes and
// flushes, the local notifications and the pages opened outside.
class RecordingLobbyTest : public LobbyTest {
protected:
    RecordingLobbyTest() {
        auto recording = std::make_unique<RecordingSettingsStore>();
        store = recording.get();
        gn::installSettings(std::move(recording));
        presetPlayer();
        auto reminders = std::make_unique<gn::RecordingNotifications>();
        notifications = reminders.get();
        gn::installLocalNotifications(std::move(reminders));
        auto opener = std::make_unique<gn::RecordingUrlOpener>();
        urls = opener.get();
        gn::installUrlOpener(std::move(opener));
    }

    // A built lobby with nothing recorded yet of its sounds, writes and log.
    HelloWorld* freshLobby() {
        HelloWorld* scene = enterFromTitle();
        audio->clearCalls();
        store->clearWrites();
        engine.clearLog();
        return scene;
    }

    RecordingSettingsStore* store = nullptr;
    gn::RecordingNotifications* notifications = nullptr;
    gn::RecordingUrlOpener* urls = nullptr;
};

}  // namespace gravenook::test
