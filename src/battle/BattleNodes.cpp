/*
 * Wraps the node and action factories in short calls for the battle's screens, with popUpAndShrink
 * building on popUp.
 */
#include "battle/BattleNodes.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"

namespace gravenook {

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

gn::SkeletonNode* makeSkeleton(const std::string& stem) {
    return gn::SkeletonNode::createWithFile(stem + ".json", stem + ".atlas", 1.0f);
}

gn::FiniteTimeAction* popUp(float peak) {
    return gn::Sequence::create(gn::ScaleTo::create(0.15f, peak), gn::ScaleTo::create(0.05f, 1.0f));
}

// Lasts 0.9 s in all and ends at scale 0; the node stays in the scene, so its scale must be raised
// again to show it.
gn::FiniteTimeAction* popUpAndShrink() {
    return gn::Sequence::create(popUp(kPopUpPeak), gn::DelayTime::create(0.6f),
                                gn::ScaleTo::create(0.1f, 0.0f));
}

}  // namespace gravenook
