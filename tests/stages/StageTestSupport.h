// What the stage screens' tests share: the headless engine on the stages' fixture folder (an
// English text file without "Stage5", a Korean one with three texts) with the stand-in art's
// sizes, so taps land where a player's would on it; recording audio and a device; a settings
// store that remembers its writes; and either screen entered and built as a scene switch does.
#pragma once

#include "app/StandInArt.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"
#include "support/RecordingSettingsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {

inline const std::string kStageFixtures = std::string(GRAVENOOK_SOURCE_DIR) + "/tests/stages/fixtures";

class StageTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    StageTest() : engine(kStageFixtures) { install(); }

    // English texts, a fresh store.
    void install() {
        engine.usePlaceholderImages();
        for (const standin::StandInImage& image : standin::kStandInImages) {
            for (const std::string& name : standin::fileNamesOf(image))
                engine.registerImage(name,
                                     {static_cast<float>(image.width), static_cast<float>(image.height)});
        }
        auto recording = std::make_unique<RecordingSettingsStore>();
        store = recording.get();
        gn::installSettings(std::move(recording));
        RecordingServices::install(kAudio | kDevice);
        gn::settings().setInt("Language", 2);
    }

    void restart() {
        engine.reset();
        install();
    }

    static void save(const std::string& name, int value, int index = 0) {
        SaveStore().save(name, value, index, 0);
    }
    static int load(const std::string& name, int index = 0) { return SaveStore().load(name, index, 0); }

    template <typename T>
    T* screen() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front().get());
    }

    // Entered as the scene switch does: made, nothing loaded yet.
    template <typename T>
    T* enter() {
        engine.runScene(T::createScene());
        return screen<T>();
    }

    // Up to the frame that requests the three textures (0.1 s in), before any has completed.
    template <typename T>
    T* enterAndRequest() {
        T* entered = enter<T>();
        for (int i = 0; i < 20 && entered && entered->textureBatch.requested() == 0; ++i)
            engine.stepFrames(1);
        return entered;
    }

    // Past the 0.1 s delay and the three completions: the screen is built.
    template <typename T>
    T* enterAndBuild() {
        T* entered = enter<T>();
        engine.advanceSeconds(0.1);
        for (int i = 0; i < 5 && entered && !entered->textureBatch.built(); ++i) engine.finishTextureLoads();
        store->clearWrites();
        audio->clearCalls();
        return entered;
    }
    StageScene* timeAttack() { return enterAndBuild<StageScene>(); }
    StageScene2* tower() { return enterAndBuild<StageScene2>(); }

    // The screen that runs now, after the switches of a few frames.
    gn::Node* runningLayer() const {
        gn::Scene* scene = engine.scene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
    }

    static std::string text(const gn::Label* label) { return label ? label->getString() : "<no label>"; }

    mutable gn::testing::EngineHarness engine;
    RecordingSettingsStore* store = nullptr;
};

}  // namespace gravenook::test
