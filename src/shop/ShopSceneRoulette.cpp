// The servant roulette: its popup, the choice of a roulette, the payment, the show with its draw
// and its end. Not built yet: the roulette button and the popup's buttons do nothing.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::openRoulettePopup() {}

void ShopScene::chooseRoulette(int /*roulette*/) {}

void ShopScene::closeRoulettePopup() {}

void ShopScene::roulettePay() {}

void ShopScene::UnitBuy() {}

void ShopScene::UnitBuyEnd() {}

}  // namespace gravenook
