// The time-attack map screen: the eight time-attack stages as four map cards on a strip that
// drags and snaps page by page, a toggle between the normal and the ultimate cards, the chosen
// stage's best time, missions or lock text, the unlock of the stages earned in the main mode one
// by one, and the frame and key shop it shares with the tower screen (StageSelect.h).
#pragma once

#include "platform/base/Ref.h"
#include "stages/StageSelect.h"

#include <array>
#include <vector>

namespace gn {
class Label;
class Scene;
class Sprite;
}  // namespace gn

namespace gravenook {

class StageScene : public StageSelect {
public:
    static constexpr int kStageCount = 8;

    // ---- StageSceneSetup.cpp: creation, the open stage, the panel's labels
    // A new scene whose only child is a fresh StageScene.
    static gn::Scene* createScene();
    static StageScene* create();
    void initData() override;

    // ---- StageSceneUnlock.cpp: the unlock of earned stages, one step at a time
    void openStageT();
    void openStageEnd();

    // ---- StageSceneStrip.cpp: the build, the strip's touches and its zoom
    void initStart() override;
    void stageZoomIn(int page);
    void stageZoomOut();
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;

    // ---- StageSceneDetails.cpp: the chosen stage's details
    void stageChange(int page);

    // ---- StageSceneSetup.cpp: play on the chosen stage
    void play() override;

    // The stage the chosen page shows in the variant shown (1 to 8).
    [[nodiscard]] int chosenStage() const;
    [[nodiscard]] bool showsNormalCards() const;

    StageScene();

    // ---- the strip
    std::array<gn::RefPtr<gn::Sprite>, kStageCount> gp_stageCard;  // stages 1 to 8
    gn::RefPtr<gn::Sprite> gp_modeN;                               // shown exactly while the normal cards are
    gn::RefPtr<gn::Sprite> gp_modeC;
    gn::RefPtr<gn::Sprite> gp_modeChange;  // the toggle, a touch target
    float gf_layerStartX = 0;              // the strip's x when the drag was armed
    float gf_scrollPoX = 0;                // the touch's x when the drag was armed

    // ---- the details
    gn::RefPtr<gn::Label> gp_titleLabel;
    gn::RefPtr<gn::Label> gp_missionClearLabel;
    gn::RefPtr<gn::Label> gp_bestTimeLabel;
    gn::RefPtr<gn::Label> gp_lockLabel;

    // ---- the unlock overlay
    gn::RefPtr<gn::Layer> gp_unlockLayer;
    gn::RefPtr<gn::Sprite> gp_unlockVeil;
    gn::RefPtr<gn::Node> gp_unlockLight;
    gn::RefPtr<gn::Sprite> gp_unlockCard;  // the card the running step opens

protected:
    ~StageScene() override;
    void initScreenFont() override;
    void afterBuild() override;

private:
    // StageSceneStrip.cpp
    void buildCards();
    void toggleMode();
    void selectPage(int page);
    void snapStrip();
    // StageSceneUnlock.cpp
    void buildUnlockOverlay();
};

}  // namespace gravenook
