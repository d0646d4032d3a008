#include "results/RankScene.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* RankScene::createScene() {
    return screenScene<RankScene>("RankScene");
}

RankScene* RankScene::create() {
    return gn::makeAutoreleased<RankScene>(&RankScene::init);
}

bool RankScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
