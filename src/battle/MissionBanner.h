// The plate that slides over the battle screen at the start of play with the battle's mission:
// its text, its title, the reward and, in the modes that pay gold, a coin beside the reward.
// The battle fills it from the mission rules; the plate itself is a child of the battle and
// lives as long as the battle does.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <span>
#include <string>

namespace gravenook {

struct FloorMissionSetup;
struct TimeChallenge;

class MissionBanner {
public:
    // Names of the plate's children, so a screen or a test can find them again.
    static constexpr const char* kTextName = "missionText";
    static constexpr const char* kTitleName = "missionTitle";
    static constexpr const char* kRewardName = "missionReward";
    static constexpr const char* kZeroName = "missionZero";
    static constexpr const char* kCoinName = "missionCoin";

    // Builds the plate above the top edge of `parent`, with its three empty labels; the text in
    // the font `fontIndex` of the battle's font list, the numbers in the number font. A plate
    // without its art is an empty image, so the labels still work.
    [[nodiscard]] static MissionBanner build(gn::Node* parent, int fontIndex, bool showsCoin);

    gn::Sprite* plate() const { return plate_.get(); }

    void setText(const std::string& text);
    void setTitle(const std::string& title);
    void setReward(const std::string& reward);
    // The late missions show a bare "0" where the reward would be.
    void addZeroLabel();
    // Waits, comes down, holds, and parks at the top edge for the rest of the battle.
    void slideIn();

    // The three forms. Each takes its texts from the battle's text table `texts` (gs_text, by
    // slot) and slides in unless its form says otherwise.

    // A main-mode mission: up to mission 96 its text, title and gold, sliding in; from 97 on
    // the closing text and a "0", staying above the screen.
    void showMainMission(int missionNumber, std::span<const std::string> texts);

    // A time-attack challenge as the battle drew it: its text, the map's challenge number as the
    // title, its gold.
    void showTimeChallenge(const TimeChallenge& challenge, int timeMissionNumber,
                           std::span<const std::string> texts);

    // A tower floor: its text as it stands and its title; no reward.
    void showFloor(const FloorMissionSetup& floor, std::span<const std::string> texts);

private:
    gn::RefPtr<gn::Sprite> plate_;
    gn::RefPtr<gn::Label> text_;
    gn::RefPtr<gn::Label> title_;
    gn::RefPtr<gn::Label> reward_;
};

}  // namespace gravenook
