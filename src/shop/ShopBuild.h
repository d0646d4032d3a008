// What the shop's build files share on top of the shell's rows: rows that stand in a series
// (the n-th of a row a fixed step apart, its art numbered), the gauges, and the press of each
// handler a button calls.
#pragma once

#include "platform/base/Geometry.h"
#include "shell/ScreenRows.h"

namespace gn {
class Layer;
class ProgressTimer;
}  // namespace gn

namespace gravenook {

class ShopScene;

// The `index`-th of a series of rows `step` apart, from the row's own position.
template <typename Row>
[[nodiscard]] constexpr Row nth(Row row, int index, gn::Vec2 step) {
    row.position = row.position + step * static_cast<float>(index);
    return row;
}

// The row's image at place `place` of its series `step` apart; the row's art is a pattern with
// one number ("Shop01_Skill%02d.png"), here `number`.
gn::Sprite* addNumberedImage(gn::Node* parent, const ImageRow& row, int place, gn::Vec2 step, int number);

// A gauge that fills from its left end: a bar over the image of `row`, at the row's place and
// depth, empty. Never null.
gn::ProgressTimer* addGauge(gn::Node* parent, const ImageRow& row);

// A new layer at the origin of `parent` at depth `z`, hidden when asked.
gn::Layer* addLayer(gn::Node* parent, int z, bool hidden = false);

// What each of the shop's handlers does with a button's tag.
[[nodiscard]] ButtonPress menuPress(ShopScene& shop);
[[nodiscard]] ButtonPress subPress(ShopScene& shop);
[[nodiscard]] ButtonPress confirmPress(ShopScene& shop);
[[nodiscard]] ButtonPress closePress(ShopScene& shop);

}  // namespace gravenook
