// What the two stage-selection screens share: their frame (creation, the three background loads,
// the build order, the back, play and key-shop buttons, the key counter, the back key, leaving),
// the shared steps of entering a battle or refusing it, and the whole key shop. The time-attack
// screen (StageScene.h) and the tower screen (StageScene2.h) derive from it and add their own
// list, details and rules of play.
#pragma once

#include "data/BattleMode.h"
#include "platform/base/Ref.h"
#include "platform/engine/KeyCodes.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Layer.h"
#include "shell/TextTable.h"
#include "shell/TextureBatch.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gn {
class Label;
class LabelAtlas;
class Menu;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

// What sets one screen's frame apart from the other's.
struct StageFrameKind {
    const char* screen;             // the class's name, for the log
    std::string_view background;    // an image file under the whole screen
    std::string_view titleTexture;  // the first of the three loads, with its sheet
    std::string_view titleSheet;
    std::span<const TextSection> texts;
    int textSlots;     // the size of gs_text
    int buyTitleSlot;  // the key shop's question
};

class StageSelect : public gn::Layer {
public:
    // The buttons' tags.
    static constexpr int kPlayTag = 1;
    static constexpr int kBackTag = 99;
    static constexpr int kKeyShopTag = 100;
    static constexpr int kKeyShopCloseTag = 101;
    static constexpr int kBuyYesTag = 200;
    static constexpr int kBuyNoTag = 201;
    static constexpr int kKeyPackageCount = 5;

    // ---- StageSelectFrame.cpp: creation, loading, the build order, the buttons, the key
    // counter, the back key, leaving
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void TransiationString();
    void loadImages(float dt);
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    void onExit() override;

    // ---- StageSelectEntry.cpp: every button, entering a battle, a refusal
    void menuCallback(int tag);

    // ---- StageKeyShop.cpp: the key shop and its confirmation
    // Marks the package under a touch that begins while the shop is open and no confirmation is;
    // a package whose price the diamonds cover opens the confirmation.
    void chooseKeyPackage(const gn::Touch& touch);

    // ---- both screens' state
    int gi_choiceStage = 0;  // the chosen card (0 to 3) or floor index (0 to 49)
    std::vector<std::string> gs_text;
    int gi_fontIndex = 0;  // into fontList for the translated texts
    TextureBatch textureBatch;
    int gi_openStage = 0;   // the open stage or floor (initData)
    int gi_keyCount = 0;    // "DB_KEY" as last read or changed here
    int gi_cashCount = 0;   // "DB_CASH" as the key shop last read it
    int gi_keyPackage = 0;  // the key shop's chosen package, 1 to 5; 0 before the first choice
    gn::RefPtr<gn::LabelAtlas> gp_keyLabel;  // the key counter
    gn::RefPtr<gn::Layer> gp_scrollLayer;    // the strip or the floor list
    bool gb_scrolling = false;               // a drag of it is armed
    gn::RefPtr<gn::Layer> gp_keyShop;
    gn::RefPtr<gn::Layer> gp_buyConfirm;
    std::array<gn::RefPtr<gn::Sprite>, kKeyPackageCount> gp_keyPackage;
    gn::RefPtr<gn::Sprite> gp_packageFrame;  // over the chosen package
    gn::RefPtr<gn::Label> gp_cashLabel;      // the diamonds held

protected:
    explicit StageSelect(const StageFrameKind& kind);
    ~StageSelect() override;
    bool init();

    // ---- what each screen supplies
    virtual void initData() = 0;
    virtual void initStart() = 0;
    // The screen's own labels; the key counter follows (StageSelectFrame.cpp).
    virtual void initScreenFont() = 0;
    // What follows the build: the first details, and on the tower the list's first zoom.
    virtual void afterBuild() = 0;
    // The play button: enter the chosen stage or floor, or refuse it.
    virtual void play() = 0;

    // ---- StageSelectFrame.cpp: pieces of the screens' builds
    void addBackButton();
    void addPlayButton();
    void addKeyShopButton();
    // The strip or the floor list: an empty layer at the origin, kept in gp_scrollLayer.
    void addScrollLayer(int z);
    // Eases the strip or the list to `target`. A slide still on its way is stopped first: the
    // engine's moves add up, and two at once would carry it past its target.
    void slideScrollLayer(gn::Vec2 target, float seconds);
    // Touches (all of an event at once), then the back key.
    void enableInput();
    // What the screen's buttons call: menuCallback with their tag.
    [[nodiscard]] std::function<void(int)> buttonPress();

    // ---- StageSelectEntry.cpp
    // Pays `price` keys (already checked against the store), hands `mode` to the battle and
    // leaves for it; `loggedStage` is the number the log names.
    void enterBattle(int price, BattleMode mode, int loggedStage);
    // The refused entry: the refusal sound and the node's shake; nothing is stored.
    void refuseEntry(gn::Node* shaken);

    // ---- StageKeyShop.cpp
    // The key shop and its confirmation, both hidden; the last step of either build.
    void buildKeyShop();

    [[nodiscard]] const StageFrameKind& kind() const { return kind_; }

private:
    // StageSelectFrame.cpp
    void build();
    void initFont();
    // StageKeyShop.cpp
    void openKeyShop();
    void closeKeyShop();
    void buyKeys();
    void cancelBuy();

    const StageFrameKind& kind_;
    bool gb_leaving = false;  // a press already chose the next screen
};

}  // namespace gravenook
