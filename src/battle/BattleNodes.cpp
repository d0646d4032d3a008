#include "battle/BattleNodes.h"

#include "platform/scene/Label.h"

namespace gravenook {

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

}  // namespace gravenook
