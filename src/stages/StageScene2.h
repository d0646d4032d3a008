// The infinity tower's floor screen: the open floor entered for its group's price in keys, the
// frame and key shop it shares with the time-attack screen (StageSelect.h), the floor list with
// its zoom and the chosen floor's preview. Past the last floor every floor counts as cleared: the
// screen opens on the last one, and play refuses every floor.
#pragma once

#include "data/BattleMode.h"
#include "data/InfinityFloors.h"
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

class StageScene2 : public StageSelect {
public:
    static constexpr int kTicketTiers = 3;

    // ---- StageScene2Setup.cpp: creation, the open floor, the reward label, play
    // A new scene whose only child is a fresh StageScene2.
    static gn::Scene* createScene();
    static StageScene2* create();
    void initData() override;
    void play() override;

    // ---- StageScene2List.cpp: the build, the floor list's touches and its zoom
    void initStart() override;
    // Every bar back to its small size at once.
    void stageZoomOut();
    // Eases the list until bar `index` (0 to 49) stands in the selection row and grows that bar.
    void stageZoomIn(int index);
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;

    // ---- StageScene2Preview.cpp: the chosen floor's preview
    void stageChange(int index);

    StageScene2();

    // ---- the list
    std::array<gn::RefPtr<gn::Sprite>, kInfinityFloorCount> gp_floorBar;  // floor i + 1 at i
    float gf_layerStartY = 0;  // the list's y when the drag was armed
    float gf_scrollPoY = 0;    // the touch's y when the drag was armed

    // ---- the preview
    gn::RefPtr<gn::Label> gp_titleLabel;
    gn::RefPtr<gn::Label> gp_missionLabel;
    gn::RefPtr<gn::Label> gp_floorRewardLabel;
    gn::RefPtr<gn::Sprite> gp_floorRewardSoul;
    gn::RefPtr<gn::Sprite> gp_floorRewardDiamond;
    std::array<gn::RefPtr<gn::Sprite>, kTicketTiers> gp_floorRewardTicket;
    gn::RefPtr<gn::Sprite> gp_floorRewardBox;
    gn::RefPtr<gn::Sprite> gp_floorClearMark;

protected:
    ~StageScene2() override;
    void initScreenFont() override;
    void afterBuild() override;

private:
    // StageScene2List.cpp
    void addFloorBar(int index);
    // A tapped bar, or the floor a snap finds in the selection row, becomes the chosen one.
    void selectFloor(int index);
    void snapList();
    // StageScene2Preview.cpp: the preview's icon of a reward kind.
    gn::RefPtr<gn::Sprite>& rewardIcon(FloorRewardKind kind);
};

}  // namespace gravenook
