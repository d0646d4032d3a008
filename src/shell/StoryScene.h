// The story prologue: a skeletal animation in the player's language between two pairs of
// scrolling strips and two bars, with its own music and a skip button. It ends after 73 s or
// on skip, into the tutorial battle while the tutorial is still ahead ("DB_Story" 1), else
// back to the lobby.
#pragma once

#include "platform/scene/Layer.h"
#include "shell/TextureBatch.h"

#include <array>

namespace gn {
class Scene;
class SkeletonNode;
}  // namespace gn

namespace gravenook {

// The tag the skip button and the 73 s timer both end the prologue with.
inline constexpr int prologSkipTag = 99;
inline constexpr float kPrologueSeconds = 73.0f;

class StoryScene : public gn::Layer {
public:
    // A new scene whose only child is a fresh StoryScene.
    static gn::Scene* createScene();
    // Null when the layer's initialisation fails.
    static StoryScene* create();

    void onExit() override;
    void TransiationString();
    void loadImages(float dt);
    void initStart();
    void IntroStart();
    void bgLoop(float dt);
    void menuCallback(int tag);

    // ---- what tests look at
    int storyMode() const { return gi_storyMode; }
    int languageCode() const { return gi_languageCode; }
    gn::Node* prologLayer() const { return gp_prologLayer; }
    gn::Node* upperStrip(int i) const { return gp_upperStrip[static_cast<std::size_t>(i)]; }
    gn::Node* lowerStrip(int i) const { return gp_lowerStrip[static_cast<std::size_t>(i)]; }
    gn::SkeletonNode* skeleton() const { return gp_skeleton; }

protected:
    bool init();

private:
    int gi_storyMode = 0;                      // "DB_choiceStory" when created; always 0 on the ways in
    int gi_languageCode = 0;                   // 2 Korean, 3 Japanese, else English
    TextureBatch textureBatch;                 // the prologue's one sheet
    gn::Node* gp_prologLayer = nullptr;        // the whole screen; the layers below are its children
    std::array<gn::Node*, 2> gp_upperStrip{};  // scrolled right
    std::array<gn::Node*, 2> gp_lowerStrip{};  // scrolled left
    gn::SkeletonNode* gp_skeleton = nullptr;
};

}  // namespace gravenook
