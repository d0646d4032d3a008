// The servants' profiles and videos. Not built yet: the cards' profile and video buttons do
// nothing; the video view's close button hides it.
#include "platform/scene/WebView.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::openProfile(int /*card*/) {}

void ShopScene::openVideo(int /*card*/) {}

void ShopScene::closeVideo() {
    setShown(gp_videoView, false);
}

}  // namespace gravenook
