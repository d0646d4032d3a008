// What a screen shows until it is built: its own name and "not built yet" on a plain backdrop,
// one log line when it opens, and the back key back to the title, so a player who lands there
// is never stranded. A screen still to be built derives from it and names itself:
//
//   bool ShopScene::init() { return UnbuiltScreen::init("ShopScene"); }
#pragma once

#include "platform/scene/Layer.h"

#include <string>

namespace gravenook {

inline constexpr const char* kNotBuiltYetText = "not built yet";

class UnbuiltScreen : public gn::Layer {
public:
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;

    const std::string& screenName() const { return gs_screenName; }

protected:
    bool init(const char* screenName);

private:
    std::string gs_screenName;
    bool gb_leaving = false;  // the back key asks for the title once
};

}  // namespace gravenook
