// The item tab's section of the label refresh. Not built yet: it writes nothing, so the item
// counts read as nothing owned.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::fontChangeItems() {}

}  // namespace gravenook
