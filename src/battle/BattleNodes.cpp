#include "battle/BattleNodes.h"

#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"

namespace gravenook {

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

gn::SkeletonNode* makeSkeleton(const std::string& stem) {
    return gn::SkeletonNode::createWithFile(stem + ".json", stem + ".atlas", 1.0f);
}

}  // namespace gravenook
