// The servant tab's section of the label refresh. Not built yet: it writes nothing, so the
// servant caches read as nothing owned.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::fontChangeServants() {}

}  // namespace gravenook
