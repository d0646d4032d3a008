// What the title, start-up and prologue tests share: the headless engine on the title's
// fixture folder with stand-in art, recording audio, a fixed device, a recording URL opener,
// and a settings store that remembers the order of its writes (tests/support).
#pragma once

#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "shell/Base64.h"
#include "shell/ServerTime.h"
#include "support/EngineHarness.h"
#include "support/RecordingSettingsStore.h"
#include "support/fakes/FakeDevice.h"
#include "support/fakes/RecordingAudioEngine.h"
#include "support/fakes/RecordingUrlOpener.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gravenook::test {

inline const std::string kTitleFixtures = std::string(GRAVENOOK_SOURCE_DIR) + "/tests/shell/fixtures/title";

class TitleWorld {
public:
    static constexpr gn::Size kArt{64, 64};

    TitleWorld() : engine(kTitleFixtures) {
        for (const char* image :
             {"Tilte_Background.png", "Intro.png", "Tilte_Updata_Out.png", "Tilte_Updata_In.png",
              "TITLE_01.png", "TITLE_Character.png", "Common_Check.png", "PrologSheet.png"}) {
            engine.registerImage(image, kArt);
        }
        auto recording = std::make_unique<RecordingSettingsStore>();
        store = recording.get();
        gn::installSettings(std::move(recording));
        store->setInt("Language", 2);
        // No request leaves the machine unless a test points the title at its own server.
        store->setString(kTimeServiceBaseKey, "none");
        store->clearWrites();

        auto recordingAudio = std::make_unique<gn::RecordingAudioEngine>();
        audio = recordingAudio.get();
        previousAudio_ = gn::installAudio(std::move(recordingAudio));
        auto fakeDevice = std::make_unique<gn::FakeDevice>();
        device = fakeDevice.get();
        previousDevice_ = gn::installDevice(std::move(fakeDevice));
        auto opener = std::make_unique<gn::RecordingUrlOpener>();
        urls = opener.get();
        previousOpener_ = gn::installUrlOpener(std::move(opener));
    }

    ~TitleWorld() {
        engine.reset();
        gn::installAudio(std::move(previousAudio_));
        gn::installDevice(std::move(previousDevice_));
        gn::installUrlOpener(std::move(previousOpener_));
    }

    TitleWorld(const TitleWorld&) = delete;
    TitleWorld& operator=(const TitleWorld&) = delete;

    // The only layer of the running scene, if it is a T.
    template <typename T>
    T* running() const {
        gn::Scene* scene = gn::Director::shared().getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front().get());
    }

    // Past the 0.1 s delay, then every background load completed.
    void finishLoading() {
        engine.advanceSeconds(0.15);
        engine.finishTextureLoads();
    }

    // Lets a requested scene switch through the loading scene to its target.
    void followSwitch() { engine.stepFrames(2); }

    gn::testing::EngineHarness engine;
    RecordingSettingsStore* store = nullptr;
    gn::RecordingAudioEngine* audio = nullptr;
    gn::FakeDevice* device = nullptr;
    gn::RecordingUrlOpener* urls = nullptr;

private:
    std::unique_ptr<gn::AudioEngine> previousAudio_;
    std::unique_ptr<gn::Device> previousDevice_;
    std::unique_ptr<gn::UrlOpener> previousOpener_;
};

}  // namespace gravenook::test
