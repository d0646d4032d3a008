/*
 * Makes nodes, sets them up from a row and attaches them to a parent, and adapts the shop's four
 * handlers so that a button can call them with its tag.
 */
#include "shop/ShopBuild.h"

#include "platform/scene/Layer.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"
#include "shop/ShopScene.h"

#include <string>

namespace gravenook {
namespace {

constexpr gn::Vec2 kFromTheLeft{0, 0.5f};
constexpr gn::Vec2 kAlongX{1, 0};

}  // namespace

gn::Sprite* addNumberedImage(gn::Node* parent, const ImageRow& row, int place, gn::Vec2 step, int number) {
    // The place moves the image and the number picks its art, independently: place 2 with a step
    // of {100, 0} shifts it by 200.
    return addImage(parent, nth(row, place, step), numbered(std::string(row.art.name).c_str(), number));
}

gn::ProgressTimer* addGauge(gn::Node* parent, const ImageRow& row) {
    gn::ProgressTimer* gauge = gn::ProgressTimer::create(makeImage(row.art));
    applyRow(*gauge, row);
    gauge->setType(gn::ProgressTimer::Type::Bar);
    gauge->setMidpoint(kFromTheLeft);
    gauge->setBarChangeRate(kAlongX);
    gauge->setPercentage(0);
    return attach(parent, gauge, row.z);
}

gn::Layer* addLayer(gn::Node* parent, int z, bool hidden) {
    gn::Layer* layer = gn::Layer::create();
    layer->setPosition({0, 0});
    layer->setVisible(!hidden);
    return attach(parent, layer, z);
}

// The press holds a reference to the shop, so the shop must outlive the buttons that use it; the
// three below do the same.
ButtonPress menuPress(ShopScene& shop) {
    return [&shop](int tag) { shop.menuCallback(tag); };
}
ButtonPress subPress(ShopScene& shop) {
    return [&shop](int tag) { shop.subCallback(tag); };
}
ButtonPress confirmPress(ShopScene& shop) {
    return [&shop](int tag) { shop.buyMenuCallback(tag); };
}
ButtonPress closePress(ShopScene& shop) {
    return [&shop](int tag) { shop.ClosemenuCallback(tag); };
}

}  // namespace gravenook
