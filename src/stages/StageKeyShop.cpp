// The key shop both stage screens carry: five packages that turn diamonds into keys, a package
// chosen by touch, and a yes/no confirmation that opens only when the diamonds cover its price.
// Yes checks the price again against the store, since the diamonds may have changed since.
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/FrameAnimation.h"
#include "shell/Palette.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "stages/StageSelect.h"
#include "stages/StageTables.h"

#include <string>

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kChooseSound = "IE01.wav";
constexpr const char* kCloseSound = "IE02.wav";

constexpr int kPopupZ = 5;  // both popups, over the whole screen
constexpr int kShopPictureZ = 2;
constexpr int kShopButtonZ = 3;
constexpr int kShopLabelZ = 4;
constexpr int kConfirmZ = 5;
constexpr int kOutlineWidth = 1;
constexpr std::uint8_t kVeilOpacity = 180;
constexpr float kVeilScale = 10;
constexpr gn::Vec2 kCornerAnchor{0, 0};
constexpr gn::Vec2 kLeftAnchor{0, 0.5f};
constexpr gn::Vec2 kRightAnchor{1, 0.5f};

constexpr gn::Vec2 kLeftPanel{312, 319};
constexpr gn::Vec2 kRightPanel{828, 319};
constexpr gn::Vec2 kDiamondIcon{920, 170};
constexpr gn::Vec2 kCloseButton{1071, 459};
constexpr gn::Vec2 kCashLabel{1030, 168};
constexpr float kPackageLabelSize = 18;
constexpr float kCashLabelSize = 25;

constexpr gn::Vec2 kConfirmVeil{568, 319};
constexpr gn::Vec2 kConfirmTitle{568, 388};
constexpr float kConfirmTitleSize = 45;
constexpr gn::Vec2 kShadowOffset{2, -2};
constexpr int kShadowBlur = 1;
constexpr gn::Vec2 kYesButton{403, 236};
constexpr gn::Vec2 kNoButton{775, 236};

gn::Sprite* addFrame(gn::Node* parent, const std::string& frame, gn::Vec2 position, int z) {
    gn::Sprite* sprite = attach(parent, frameOrEmpty(frame), z);
    sprite->setName(frame);
    sprite->setPosition(position);
    return sprite;
}

gn::Label* addNumber(gn::Node* parent, const std::string& text, float size, gn::Vec2 position, gn::Vec2 anchor) {
    gn::Label* label = gn::Label::createWithTTF(text, std::string(fontList[kNumberFontIndex]), size);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->enableOutline(palette::kBlack, kOutlineWidth);
    return attach(parent, label, kShopLabelZ);
}

}  // namespace

void StageSelect::buildKeyShop() {
    gn::Layer* shop = attach(this, gn::Layer::create(), kPopupZ);
    gp_keyShop = gn::RefPtr<gn::Layer>(shop);
    gn::Sprite* veil = addFrame(shop, "Stage_Background_Black.png", {0, 0}, kShopPictureZ);
    veil->setAnchorPoint(kCornerAnchor);
    veil->setScale(kVeilScale);
    veil->setOpacity(kVeilOpacity);
    addFrame(shop, "KeyShop_Background.png", kLeftPanel, kShopPictureZ);
    addFrame(shop, "KeyShop_Background.png", kRightPanel, kShopPictureZ)->setFlippedX(true);
    addFrame(shop, "KeyShop_Diamond.png", kDiamondIcon, kShopPictureZ);
    addButton(shop, {kKeyShopCloseTag, "Stage_Close_Out.png", "Stage_Close_In.png", kCloseButton}, kShopButtonZ);
    for (const KeyPackage& package : kKeyPackages) {
        const int j = package.package - 1;
        gp_keyPackage[static_cast<std::size_t>(j)] = gn::RefPtr<gn::Sprite>(addFrame(
            shop, numbered("KeyShop_Key%02d.png", package.package), keyPackagePoint(kKeyPackageImage, j),
            kShopPictureZ));
        addFrame(shop, "Stage_Money04.png", keyPackagePoint(kKeyPriceIcon, j), kShopPictureZ);
        if (package.bonusBadge)
            addFrame(shop, numbered("KeyShop_Bonus%d.png", package.package - 1),
                     keyPackagePoint(kKeyBonusBadge, j), kShopPictureZ);
        addNumber(shop, "X " + std::to_string(package.keys), kPackageLabelSize,
                  keyPackagePoint(kKeyCountLabel, j), kLeftAnchor);
        addNumber(shop, std::to_string(package.diamonds), kPackageLabelSize, keyPackagePoint(kKeyPriceLabel, j),
                  kLeftAnchor);
    }
    gp_packageFrame = gn::RefPtr<gn::Sprite>(
        addFrame(shop, "Stage_BlankSelect.png", keyPackagePoint(kKeyPackageFrame, 0), kShopPictureZ));
    gp_packageFrame->setVisible(false);
    gi_cashCount = LoadData("DB_CASH", 0);
    gp_cashLabel =
        gn::RefPtr<gn::Label>(addNumber(shop, std::to_string(gi_cashCount), kCashLabelSize, kCashLabel, kRightAnchor));
    shop->setVisible(false);

    gn::Layer* confirm = attach(this, gn::Layer::create(), kPopupZ);
    gp_buyConfirm = gn::RefPtr<gn::Layer>(confirm);
    addFrame(confirm, "Common_CheckBackground.png", kConfirmVeil, kConfirmZ)->setScale(kVeilScale);
    const std::string& question = gs_text[static_cast<std::size_t>(kind_.buyTitleSlot)];
    if (gn::Label* title = gn::Label::createWithTTF(question, std::string(fontList[gi_fontIndex]), kConfirmTitleSize)) {
        title->setAlignment(gn::TextHAlignment::Center);
        title->setPosition(kConfirmTitle);
        title->enableShadow(palette::kBlack, kShadowOffset, kShadowBlur);
        attach(confirm, title, kConfirmZ);
    }
    addButton(confirm, {kBuyYesTag, "Common_CheckYes_Out.png", "Common_CheckYes_In.png", kYesButton}, kConfirmZ);
    addButton(confirm, {kBuyNoTag, "Common_CheckNo_Out.png", "Common_CheckNo_In.png", kNoButton}, kConfirmZ);
    confirm->setVisible(false);
}

void StageSelect::openKeyShop() {
    gn::audio().playEffect(kChooseSound);
    if (gp_keyShop) gp_keyShop->setVisible(true);
}

void StageSelect::closeKeyShop() {
    gn::audio().playEffect(kCloseSound);
    if (gp_keyShop) gp_keyShop->setVisible(false);
    if (gp_packageFrame) gp_packageFrame->setVisible(false);
}

void StageSelect::chooseKeyPackage(const gn::Touch& touch) {
    if (!gp_keyShop || !gp_keyShop->isVisible() || !gp_buyConfirm || gp_buyConfirm->isVisible()) return;
    for (std::size_t j = 0; j < gp_keyPackage.size(); ++j) {
        const gn::Sprite* image = gp_keyPackage[j].get();
        if (!image || !image->getBoundingBox().containsPoint(touch.getLocation())) continue;
        gn::audio().playEffect(kChooseSound);
        const int package = static_cast<int>(j) + 1;
        gp_packageFrame->setVisible(true);
        gp_packageFrame->setPosition(keyPackagePoint(kKeyPackageFrame, package - 1));
        gi_keyPackage = package;
        if (LoadData("DB_CASH", 0) >= keyPackage(package)->diamonds) gp_buyConfirm->setVisible(true);
    }
}

void StageSelect::buyKeys() {
    gn::audio().playEffect(kChooseSound);
    const int diamonds = LoadData("DB_CASH", 0);
    if (const KeyPackage* package = keyPackage(gi_keyPackage); package && diamonds >= package->diamonds) {
        // The diamonds paid and the keys bought are kept together or not at all.
        const int keys = saturatingAdd(LoadData("DB_KEY", 0), package->keys);
        writeInOneBatch(gn::settings(), kind_.screen, [&] {
            SaveData("DB_CASH", diamonds - package->diamonds, 0);
            SaveData("DB_KEY", keys, 0);
        });
        // Read back, so a refused batch shows what the store still holds.
        gi_keyCount = LoadData("DB_KEY", 0);
        if (gp_keyLabel) gp_keyLabel->setString(std::to_string(gi_keyCount));
        gi_cashCount = LoadData("DB_CASH", 0);
        if (gp_cashLabel) gp_cashLabel->setString(std::to_string(gi_cashCount));
    }
    if (gp_buyConfirm) gp_buyConfirm->setVisible(false);
}

void StageSelect::cancelBuy() {
    gn::audio().playEffect(kCloseSound);
    if (gp_buyConfirm) gp_buyConfirm->setVisible(false);
}

}  // namespace gravenook
