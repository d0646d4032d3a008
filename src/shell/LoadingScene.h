// The empty scene every switch of screen passes through: it builds the target only once it has
// itself become the running scene. By then the previous screen has exited and been released,
// so two screens never coexist and the new one starts from what the old one wrote to the store.
// Screens do not use it directly: they call goTo (ScreenRegistry.h), which instantiates it.
#pragma once

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/engine/Director.h"
#include "platform/scene/Layer.h"
#include "shell/ScreenScene.h"

namespace gravenook {

// T is a screen class with `static gn::Scene* createScene()`.
template <typename T>
class LoadingScene : public gn::Layer {
public:
    // A new autoreleased scene whose only child is the loading layer for T.
    static gn::Scene* scene() { return screenScene<LoadingScene>("LoadingScene"); }

    static LoadingScene* create() { return gn::makeAutoreleased<LoadingScene>(&LoadingScene::init); }

    LoadingScene() { gn::engineLog("LOADING...."); }

    void onEnterTransitionDidFinish() override {
        gn::Layer::onEnterTransitionDidFinish();
        gn::Director::shared().replaceScene(T::createScene());
    }

protected:
    ~LoadingScene() override = default;
};

}  // namespace gravenook
