// What the battle tests share: the headless engine on the battle's fixture folder (an English
// text file whose texts are their own keys) with placeholder art, recording audio, analytics
// and game services, a fixed device clock and scripted random draws; a way to preset the
// player's progress; and the battle built and run as a player would reach it.
#pragma once

#include "battle/GameScene.h"
#include "platform/engine/Director.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace gravenook::test {

inline const std::string kBattleFixtures = std::string(GRAVENOOK_SOURCE_DIR) + "/tests/battle/fixtures";

class BattleTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    BattleTest() : engine(kBattleFixtures) {
        engine.usePlaceholderImages();
        install(kAudio | kAnalytics | kGameServices | kDevice | kRandom);
        presetPlayer();
    }

    // English texts, and a player past the tutorial with hero 1 at level 1.
    static void presetPlayer() {
        gn::settings().setInt("Language", 2);
        gn::settings().setInt("DB_Story", 2);
        save("DB_Choice", 1);
        save("DB_Lv", 1, 1);
    }

    // A fresh engine, texture cache and store, with the same player.
    void restart() {
        engine.reset();
        engine.usePlaceholderImages();
        presetPlayer();
    }

    ~BattleTest() override { gn::Director::shared().resume(); }

    static void save(const std::string& name, int value, int index = 0, int hero = 1) {
        SaveStore().save(name, value, index, hero);
    }
    static int load(const std::string& name, int index = 0, int hero = 1) {
        return SaveStore().load(name, index, hero);
    }
    static void setMode(int mode) { gn::settings().setInt("Lmmwmk23ed", mode); }

    // Sheet frames of these names, as if their sheet were loaded, so the frame animations the
    // battle builds from them exist (the placeholder art has no sheets). Before the screen build.
    static void cacheFrames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            gn::Texture2D* image = gn::TextureCache::shared().addImage(name);
            const gn::Size size = image->contentSize();
            gn::SpriteFrameCache::shared().addSpriteFrame(
                gn::SpriteFrame::create(image, {0, 0, size.width, size.height}, false, {}, size), name);
        }
    }

    // Enters the battle the way the scene switch does; the set-up has run, nothing is loaded.
    GameScene* enter() {
        engine.runScene(GameScene::createScene());
        return battle();
    }

    // The battle layer of the running scene, or null.
    GameScene* battle() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameScene*>(scene->getChildren().front().get());
    }

    // Past the 0.1 s delay and every texture completion: the screen is built.
    GameScene* enterAndLoad() {
        GameScene* scene = enter();
        engine.advanceSeconds(0.1);
        for (int i = 0; i < 5 && scene->textureBatch.completed() < scene->textureBatch.target(); ++i)
            engine.finishTextureLoads();
        return scene;
    }

    // Through the start animation into play.
    GameScene* enterAndStart() {
        GameScene* scene = enterAndLoad();
        engine.advanceSeconds(scene->gi_tutorial == 1 ? 1.6 : 1.1);
        return scene;
    }

    // In play with the frame step off: the monsters stand still and never reach the hero, so a
    // test drives the battle's members itself.
    GameScene* enterAndStartStill() {
        GameScene* scene = enterAndStart();
        scene->unschedule(&GameScene::step);
        return scene;
    }

    static bool playing(const GameScene* scene) { return scene->isScheduled(&GameScene::step); }

    // The class of the running scene's only layer, once a switch has gone through.
    std::string screenAfterSwitch() {
        engine.stepFrames(3);
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildrenCount() != 1) return {};
        const gn::Node& layer = *scene->getChildren().front();
        return typeid(layer).name();
    }

    // What a node was made from: a sprite's image or frame, a skeleton's .json; else empty.
    static std::string madeFrom(const gn::Node* node) {
        const auto* sprite = dynamic_cast<const gn::Sprite*>(node);
        return sprite ? sprite->getResourceName() : std::string();
    }
    static std::string skeletonFile(const gn::Node* node) {
        const auto* skeleton = dynamic_cast<const gn::SkeletonNode*>(node);
        return skeleton ? skeleton->getData()->jsonFile() : std::string();
    }

    gn::testing::EngineHarness engine;
    // audio, analytics, gameServices, device, random: RecordingServices
};

}  // namespace gravenook::test
