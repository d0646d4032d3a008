// The title's input: one touch anywhere starts, the back key leaves, the update button opens
// the store page.
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "shell/Logo.h"
#include "shell/ScreenRegistry.h"
#include "shell/SettingsKeys.h"

namespace gravenook {

void Logo::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event*) {
    // Each finger asks for the change; the director keeps the last request, so two fingers
    // still make one change (and write the same defaults twice).
    for (std::size_t i = 0; i < touches.size(); ++i) {
        gn::audio().playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
        if (gn::settings().getInt(kStoryKey, 0) > 0) {
            gn::engineLog("데이터는 XML 파일이 이미 존재합니다");
            goTo(Screen::Lobby);
        } else {
            gn::engineLog("처음 접속");
            SettingDataFile();
            goTo(Screen::Story);
        }
    }
}

void Logo::onTouchesMoved(const std::vector<gn::Touch*>&, gn::Event*) {}

void Logo::onTouchesEnded(const std::vector<gn::Touch*>&, gn::Event*) {}

void Logo::onKeyPressed(gn::KeyCode, gn::Event*) {}

void Logo::onKeyReleased(gn::KeyCode key, gn::Event*) {
    if (key == gn::KeyCode::Back) gn::Director::shared().end();
}

void Logo::UpdateLink() {
    const std::string address = gn::settings().getString(kStorePageKey, kStorePageDefault);
    if (!gn::urlOpener().open(address)) gn::engineLog("Logo: the store page could not be opened");
}

}  // namespace gravenook
