#include "results/ResultNodes.h"

#include "platform/scene/LabelAtlas.h"
#include "shell/SceneNodes.h"

#include <cstdio>

namespace gravenook {
namespace {

// The character map of the counts: glyphs of 56 x 36 from "0", shown at under half size.
constexpr const char* kBlueDigits = "Common_NumberBlue.png";
constexpr int kDigitWidth = 56;
constexpr int kDigitHeight = 36;
constexpr float kCountScale = 0.45f;

}  // namespace

std::string decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

gn::LabelAtlas* addBlueCount(gn::Node* parent, gn::Vec2 position, int value, int z) {
    gn::LabelAtlas* count =
        gn::LabelAtlas::create(std::to_string(value), kBlueDigits, kDigitWidth, kDigitHeight, '0');
    if (!count) return nullptr;
    count->setAnchorPoint(kLeftAnchor);
    count->setPosition(position);
    count->setScale(kCountScale);
    return attach(parent, count, z);
}

}  // namespace gravenook
