// The scene the program shows until the game's own application object takes over: a caption
// from the translation file, placeholder art, a button, a moving and a turning sprite, a bar
// and a skeleton, so a run shows that drawing, input and the asset folder work.
//
// Laid out on the design surface (1136 × 640). The places below are what the end-to-end test
// looks for in its screenshots.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/Application.h"
#include "platform/scene/Layer.h"

namespace gn {
class Label;
class Scene;
class Sprite;
}  // namespace gn

namespace gn::host {

struct DemoLayout {
    static constexpr Vec2 kMarkerCentre{200, 320};  // an image that is never in the assets
    static constexpr Vec2 kButtonCentre{568, 200};  // the button; a tap shows the reply
    static constexpr Vec2 kReplyCentre{936, 320};   // hidden until the button is tapped
};

class DemoLayer : public Layer {
public:
    static DemoLayer* create();
    // Extra load for measurements: this many more sprites and labels spread over the surface.
    static DemoLayer* createWithLoad(int sprites, int labels, const char* spriteFile);

    void onKeyPressed(KeyCode key, Event* event) override;
    int tapCount() const { return taps_; }

protected:
    bool initWithLoad(int sprites, int labels, const char* spriteFile);

private:
    void buttonPressed();

    Sprite* reply_ = nullptr;  // children of the layer
    Label* counter_ = nullptr;
    int taps_ = 0;
};

Scene* createDemoScene();

// Runs the demo scene; the back key (or closing the window) ends it.
class DemoApplication final : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace gn::host
