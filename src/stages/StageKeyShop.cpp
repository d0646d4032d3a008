// The key shop both stage screens carry: five packages that turn diamonds into keys, a package
// chosen by touch, and a yes/no confirmation that opens only when the diamonds cover its price.
// Yes checks the price again against the store, since the diamonds may have changed since.
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/Confirmation.h"
#include "shell/FrameAnimation.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenRows.h"
#include "stages/StageSelect.h"
#include "stages/StageTables.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kChooseSound = "IE01.wav";
constexpr const char* kCloseSound = "IE02.wav";

constexpr int kPopupZ = 5;  // both popups, over the whole screen
// These depths order the rows inside a popup's own layer, while kPopupZ places the layers on the
// screen, so the two 5s are not related. In the shop the close button sits at 3, between the
// pictures at 2 and the labels at 4.
constexpr int kShopPictureZ = 2;
constexpr int kShopLabelZ = 4;
constexpr int kConfirmZ = 5;
// The veil is anchored at its bottom left corner on the origin, so this factor stretches it only
// up and to the right.
constexpr float kVeilScale = 10;

// The background is one picture used twice, the right one mirrored; centred at x 312 and 828, they
// meet around x 570, so moving one means moving the other.
constexpr std::array<ScreenRow, 5> kKeyShopFrame{
    ImageRow{.art = frame("Stage_Background_Black.png"),
             .position = {0, 0},
             .z = kShopPictureZ,
             .anchor = kBottomLeftAnchor,
             .scale = kVeilScale,
             .opacity = 180},
    ImageRow{.art = frame("KeyShop_Background.png"), .position = {312, 319}, .z = kShopPictureZ},
    ImageRow{
        .art = frame("KeyShop_Background.png"), .position = {828, 319}, .z = kShopPictureZ, .flipX = true},
    ImageRow{.art = frame("KeyShop_Diamond.png"), .position = {920, 170}, .z = kShopPictureZ},
    ButtonRow{.tag = StageSelect::kKeyShopCloseTag,
              .normal = frame("Stage_Close_Out.png"),
              .pressed = frame("Stage_Close_In.png"),
              .position = {1071, 459},
              .z = 3},
};
// Package j's rows stand at these points moved right by j times the packages' pitch.
constexpr ImageRow kPriceIcon{
    .art = frame("Stage_Money04.png"), .position = kKeyPriceIcon, .z = kShopPictureZ};
constexpr LabelRow kKeyCount{Font::Number, 18, kKeyCountLabel, kLeftAnchor, kShopLabelZ, kBlackOutline};
constexpr LabelRow kPrice{Font::Number, 18, kKeyPriceLabel, kLeftAnchor, kShopLabelZ, kBlackOutline};
constexpr ImageRow kPackageFrame{
    .art = frame("Stage_BlankSelect.png"), .position = kKeyPackageFrame, .z = kShopPictureZ, .hidden = true};
// Anchored on the right, so a longer balance grows to the left and its end stays at x 1030.
constexpr LabelRow kCash{Font::Number, 25, {1030, 168}, kRightAnchor, kShopLabelZ, kBlackOutline};

// The question's slot is the screen kind's; it is set when the confirmation is built.
constexpr LabelRow kConfirmQuestion{Font::Text, 45, {}, kCentreAnchor, kConfirmZ, kShadow};

// Works for picture and label rows alike, as both have a position. The row is taken by value, so
// the shared constant stays as it is for the next package; j counts from 0.
template <typename Row>
Row movedTo(Row row, int j) {
    row.position = keyPackagePoint(row.position, j);
    return row;
}

}  // namespace

// Builds both popups hidden and keeps the nodes that the other methods show, move or rewrite.
// Those methods mostly test the nodes for null before using them.
void StageSelect::buildKeyShop() {
    gn::Layer* shop = attach(this, gn::Layer::create(), kPopupZ);
    gp_keyShop = gn::RefPtr<gn::Layer>(shop);
    addRows(shop, kKeyShopFrame, {gi_fontIndex, gs_text, buttonPress()});
    for (const KeyPackage& package : kKeyPackages) {
        // Packages are numbered from 1, but columns and gp_keyPackage count from 0: package 3 has
        // j 2 and the picture KeyShop_Key03.png.
        const int j = package.package - 1;
        const std::string image = numbered("KeyShop_Key%02d.png", package.package);
        gp_keyPackage[static_cast<std::size_t>(j)] =
            gn::RefPtr<gn::Sprite>(addImage(shop, {.art = frame(image),
                                                   .position = keyPackagePoint(kKeyPackageImage, j),
                                                   .z = kShopPictureZ,
                                                   .named = true}));
        addImage(shop, movedTo(kPriceIcon, j));
        if (package.bonusBadge) {
            // Badge pictures are numbered one below their package, so a badge on package 2 would
            // be KeyShop_Bonus1.png.
            const std::string badge = numbered("KeyShop_Bonus%d.png", package.package - 1);
            addImage(
                shop,
                {.art = frame(badge), .position = keyPackagePoint(kKeyBonusBadge, j), .z = kShopPictureZ});
        }
        addLabel(shop, movedTo(kKeyCount, j), "X " + std::to_string(package.keys), gi_fontIndex);
        addLabel(shop, movedTo(kPrice, j), std::to_string(package.diamonds), gi_fontIndex);
    }
    gp_packageFrame = gn::RefPtr<gn::Sprite>(addImage(shop, kPackageFrame));
    gi_cashCount = LoadData("DB_CASH", 0);
    gp_cashLabel = gn::RefPtr<gn::Label>(addLabel(shop, kCash, std::to_string(gi_cashCount), gi_fontIndex));
    shop->setVisible(false);

    gn::Layer* confirm = attach(this, gn::Layer::create(), kPopupZ);
    gp_buyConfirm = gn::RefPtr<gn::Layer>(confirm);
    // A copy, because the constant row cannot take a slot known only at run time.
    LabelRow question = kConfirmQuestion;
    question.slot = kind_.buyTitleSlot;
    addRows(confirm, confirmationRows(kBuyYesTag, kBuyNoTag, kConfirmZ, question),
            {.fontIndex = gi_fontIndex, .texts = gs_text, .pressed = buttonPress()});
    confirm->setVisible(false);
}

void StageSelect::openKeyShop() {
    gn::audio().playEffect(kChooseSound);
    if (gp_keyShop) gp_keyShop->setVisible(true);
}

// The package frame is hidden too, so the shop reopens with no package marked; gi_keyPackage keeps
// its number until the next choice.
void StageSelect::closeKeyShop() {
    gn::audio().playEffect(kCloseSound);
    if (gp_keyShop) gp_keyShop->setVisible(false);
    if (gp_packageFrame) gp_packageFrame->setVisible(false);
}

// Ignored while the confirmation is open, so the package cannot change under the question. The
// shop's visibility has to be tested here because a bounding box says nothing about whether its
// picture is shown.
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
        // The package is already marked and stored by now, so one the player cannot afford still
        // gets the frame, just no question. The balance comes from the store, not from
        // gi_cashCount.
        if (LoadData("DB_CASH", 0) >= keyPackage(package)->diamonds) gp_buyConfirm->setVisible(true);
    }
}

// Pays for the package that chooseKeyPackage stored. With no such package or too few diamonds
// nothing is written, and the confirmation closes just the same.
void StageSelect::buyKeys() {
    gn::audio().playEffect(kChooseSound);
    const int diamonds = LoadData("DB_CASH", 0);
    // A balance equal to the price is enough and leaves 0; the test also keeps the subtraction
    // below from going negative.
    if (const KeyPackage* package = keyPackage(gi_keyPackage); package && diamonds >= package->diamonds) {
        // The diamonds paid and the keys bought are kept together or not at all.
        const int keys = saturatingAdd(LoadData("DB_KEY", 0), package->keys);
        // Both new values rest on reads made before the batch, so it holds nothing but the two
        // writes.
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

// Only the question closes: the shop stays open with its frame and gi_keyPackage unchanged, and
// another package can be touched at once.
void StageSelect::cancelBuy() {
    gn::audio().playEffect(kCloseSound);
    if (gp_buyConfirm) gp_buyConfirm->setVisible(false);
}

}  // namespace gravenook
