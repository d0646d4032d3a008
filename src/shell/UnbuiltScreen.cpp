#include "shell/UnbuiltScreen.h"

#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "shell/Palette.h"
#include "shell/ScreenRegistry.h"

#include <array>

namespace gravenook {
namespace {

// A dark slate, plainly not the game's art.
constexpr gn::Color4B kBackdrop{38, 44, 58, 255};

struct Caption {
    const char* name;  // the node's name, for tests and the log
    float size;
    gn::Vec2 offset;  // from the surface's centre
};
constexpr Caption kTitleCaption{"screen", 48, {0, 40}};
constexpr Caption kNoticeCaption{"notice", 28, {0, -30}};
constexpr int kCaptionOutline = 2;

}  // namespace

bool UnbuiltScreen::init(const char* screenName) {
    if (!gn::Layer::init()) return false;
    gs_screenName = screenName;
    addChild(gn::LayerColor::create(kBackdrop));
    for (const auto& [caption, text] : std::array{std::pair{kTitleCaption, gs_screenName},
                                                  std::pair{kNoticeCaption, std::string(kNotBuiltYetText)}}) {
        // The fallback font: the game's own fonts are art that may be missing too.
        gn::Label* label = gn::Label::createWithTTF(text, "", caption.size);
        if (!label) continue;
        label->setName(caption.name);
        label->setAlignment(gn::TextHAlignment::Center);
        label->setTextColor(palette::kWhite);
        label->enableOutline(palette::kBlack, kCaptionOutline);
        label->setPosition(gn::DesignSurface::kDesignCentre + caption.offset);
        addChild(label);
    }
    setKeyboardEnabled(true);
    gn::engineLog("%s: not built yet; the back key returns to the title", screenName);
    return true;
}

void UnbuiltScreen::onKeyReleased(gn::KeyCode key, gn::Event*) {
    if (key != gn::KeyCode::Back || gb_leaving) return;
    gb_leaving = true;
    goTo(Screen::Title);
}

}  // namespace gravenook
