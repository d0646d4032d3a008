// The records screen: the player's stored records on two pages, the five best scores of the main
// mode, and the profile with its nine counters (the first as a play time), the chosen hero's
// eight upgrade levels and the item boxes. It only reads the store; it leaves to the lobby alone.
#pragma once

#include "platform/base/Ref.h"
#include "platform/engine/KeyCodes.h"
#include "platform/scene/Layer.h"
#include "shell/TextTable.h"
#include "shell/TextureBatch.h"

#include <array>
#include <string>

namespace gn {
class Label;
class Scene;
class Sprite;
}  // namespace gn

namespace gravenook {

// The records' texts: "Etc1" to "Etc20" of the "ETC" section in slots 0 to 19.
inline constexpr int kRecordsTextSlots = 100;
inline constexpr int kProfileTitleTextSlot = 0;     // "Etc1": the profile page's button and title
inline constexpr int kRankingTitleTextSlot = 1;     // "Etc2": the ranking page's button and title
inline constexpr int kProfileCaptionTextSlot = 2;   // "Etc3" to "Etc11": the nine profile rows
inline constexpr int kItemBoxCaptionTextSlot = 11;  // "Etc12": the item boxes
inline constexpr int kUpgradeCaptionTextSlot = 12;  // "Etc13" to "Etc20": upgrades 1 to 8
inline constexpr std::array recordsEtcKeys{TextKey{"Etc", 0, 1, 20}};
inline constexpr std::array recordsTextSections{TextSection{"ETC", recordsEtcKeys}};

class RankScene : public gn::Layer {
public:
    // ---- RankScene.cpp: creation, loading, texts, the buttons, the back key, leaving
    // A new scene whose only child is a fresh RankScene.
    static gn::Scene* createScene();
    static RankScene* create();
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void loadImages(float dt);
    void TransiationString();
    void menuCallback(int tag);
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    void onExit() override;

    // ---- RankScenePages.cpp: the buttons and the two pages
    void initStart();

    // The buttons' tags.
    static constexpr int kRankingTag = 1;
    static constexpr int kProfileTag = 2;
    static constexpr int kBackTag = 99;

    RankScene();

    TextureBatch textureBatch;  // the one sheet the pages are built from
    int gi_fontIndex = 0;       // into fontList for the captions
    std::array<std::string, kRecordsTextSlots> gs_text;
    gn::RefPtr<gn::Layer> gp_rankLayer;     // the ranking page
    gn::RefPtr<gn::Layer> gp_profileLayer;  // the profile page
    // DB_Choice as stored, uncorrected: the hero whose picture and upgrades are shown.
    int gi_choice = 0;
    std::array<gn::RefPtr<gn::Label>, 5> gp_rankLabel;     // the five best scores
    std::array<gn::RefPtr<gn::Label>, 9> gp_profileLabel;  // the nine profile counters
    std::array<gn::RefPtr<gn::Label>, 9> gp_upgradeLabel;  // upgrades 1 to 8, then the item boxes
    gn::RefPtr<gn::Sprite> gp_illust;                      // the chosen hero's illustration

protected:
    ~RankScene() override;
    bool init();

private:
    // RankScenePages.cpp
    void buildButtons();
    void buildRankingPage();
    void buildProfilePage();
    void buildUpgradeRows();
};

}  // namespace gravenook
