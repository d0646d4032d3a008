// The battle's landscape in three depths, by mode: a still backdrop, a far strip at half the
// world's speed and a near strip at full speed, with a ground strip that runs with the near one
// in front of the monsters. Each builder also makes the play layer for monsters and shots and
// the danger overlay a boss's skill shows. The main mode rebuilds its pictures at each stage,
// on the layers it has, and carries a hidden boss-wave set over its normal one.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/engine/DesignSurface.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/Palette.h"
#include "shell/ScreenRows.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kSurfaceWidth = gn::DesignSurface::kDesignSize.width;
// Two copies of a strip side by side cover the surface; a copy past either edge jumps this far.
constexpr float kWrapDistance = 2 * kSurfaceWidth;

// The six strip layers, then the play layer between the near strips and the ground.
struct LayerRow {
    int index;  // into gp_bgLayer; -1 for the play layer
    float startX;
    int z;
};
constexpr std::array<LayerRow, 7> kLayers{{
    {0, 0, depth::kStrips},
    {1, -kSurfaceWidth, depth::kStrips},
    {2, 0, depth::kStrips},
    {3, -kSurfaceWidth, depth::kStrips},
    {-1, 0, depth::kPlayLayer},
    {4, 0, depth::kGroundStrips},
    {5, 0, depth::kGroundStrips},
}};

// The seven pictures of a set: the backdrop on the scene, then a copy of each strip per layer.
struct PictureRow {
    const char* frame;  // with the set number; null: the set's ground frame
    int layer;          // into gp_bgLayer; -1: the scene
    gn::Vec2 position;
    float scale;
};
constexpr float kBackdropScale = 1.136f;
constexpr float kStripScale = 1.623f;
constexpr float kHorizon = 173;
constexpr std::array<PictureRow, 7> kPictures{{
    {"Bg_Stage%02d_01.png", -1, {0, kHorizon}, kBackdropScale},
    {"Bg_Stage%02d_02.png", 0, {0, kHorizon}, kStripScale},
    {"Bg_Stage%02d_02.png", 1, {0, kHorizon}, kStripScale},
    {"Bg_Stage%02d_03.png", 2, {0, kHorizon}, kStripScale},
    {"Bg_Stage%02d_03.png", 3, {0, kHorizon}, kStripScale},
    {nullptr, 4, {0, 0}, kBackdropScale},
    {nullptr, 5, {0, 0}, kBackdropScale},
}};
// The backdrop and the strips fade in after a stage change; the ground stands at once.
constexpr int kFadedPictures = 5;
constexpr float kStageFadeSeconds = 0.8f;

struct PictureSet {
    int number;
    std::string ground;
};
constexpr int kBossSetOffset = 10;  // a boss-wave or ultimate set is its map's number + 10
constexpr int kTowerSet = 0;

// Map 3 has a ground of its own for each variant; the others share theirs.
std::string groundFrame(int map, bool ultimate) {
    if (map == 3) return ultimate ? "Bg_Under02.png" : "Bg_Under01.png";
    return numbered("Bg%02d_Under.png", map);
}

PictureSet setOf(int map, bool ultimate) {
    return {ultimate ? map + kBossSetOffset : map, groundFrame(map, ultimate)};
}

// The monster textures a main-mode stage loads when it begins (its predecessor's are freed).
struct StageTextures {
    int stage;
    std::array<std::string_view, 8> textures;  // empty names are unused
};
constexpr std::array<StageTextures, 3> kStageTextures{{
    {2,
     {"Mo_DM002.png", "Mo_SDM002.png", "Mo_M002.png", "Mo_M012.png", "Mo_SM002.png", "Mo_SM022.png",
      "TR002.png"}},
    {3,
     {"Mo_DM003.png", "Mo_SDM003.png", "Mo_M003.png", "Mo_M013.png", "Mo_SM003.png", "Mo_SM013.png",
      "TR003.png"}},
    {4,
     {"Mo_DM004.png", "Mo_SDM004.png", "Mo_M004.png", "Mo_M014.png", "Mo_SM004.png", "Mo_SM014.png",
      "Ef06_DM004.png", "TR014.png"}},
}};

constexpr gn::Vec2 kDangerPosition{568, 450};
constexpr gn::Vec2 kDangerLabelPosition{568, 420};
constexpr float kDangerLabelSize = 32;
constexpr int kMainDangerOutline = 2;
constexpr int kOtherDangerOutline = 1;
// Stages 1 to 4 name their danger texts; the fourth has none of its own and repeats the first.
constexpr std::array<int, 5> kDangerTextSlot{kFirstDangerTextSlot, kFirstDangerTextSlot,
                                             kFirstDangerTextSlot + 1, kFirstDangerTextSlot + 2,
                                             kFirstDangerTextSlot};

void buildLayers(GameScene& scene) {
    for (const LayerRow& row : kLayers) {
        gn::Node* layer = gn::Node::create();
        layer->setAnchorPoint({0, 0});
        layer->setPosition(row.startX, 0);
        scene.addChild(layer, row.z);
        if (row.index < 0) {
            layer->setName("playLayer");
            scene.gp_playLayer = layer;
        } else {
            scene.gp_bgLayer[static_cast<std::size_t>(row.index)] = layer;
        }
    }
}

void buildDanger(GameScene& scene, int outlineWidth) {
    if (scene.gp_danger) scene.removeSprite(scene.gp_danger.get());
    if (scene.gp_dangerLabel) scene.removeSprite(scene.gp_dangerLabel.get());
    const int stage = isMainStage(scene.gi_stage) ? scene.gi_stage : kFirstStage;
    scene.gp_danger = frameOrEmpty("Play_Danger01.png");
    scene.gp_danger->setPosition(kDangerPosition);
    scene.gp_danger->setVisible(false);
    scene.gp_danger->setOpacity(0);
    scene.addChild(scene.gp_danger.get(), depth::kHud);
    scene.gp_dangerLabel = makeBattleLabel(scene.gs_text[static_cast<std::size_t>(kDangerTextSlot[stage])],
                                           fontFile(Font::Text, scene.gi_fontIndex), kDangerLabelSize);
    scene.gp_dangerLabel->setName("dangerLabel");
    scene.gp_dangerLabel->setPosition(kDangerLabelPosition);
    scene.gp_dangerLabel->enableOutline(palette::kBlack, outlineWidth);
    scene.gp_dangerLabel->setVisible(false);
    scene.gp_dangerLabel->setOpacity(0);
    scene.addChild(scene.gp_dangerLabel.get(), depth::kHud);
}

void buildPictures(GameScene& scene, std::array<gn::RefPtr<gn::Sprite>, 7>& pictures, const PictureSet& set) {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        const PictureRow& row = kPictures[i];
        gn::Sprite* picture = frameOrEmpty(row.frame ? numbered(row.frame, set.number) : set.ground);
        picture->setAnchorPoint({0, 0});
        picture->setPosition(row.position);
        picture->setScale(row.scale);
        if (row.layer < 0) {
            scene.addChild(picture, depth::kBackdrop);
        } else {
            scene.gp_bgLayer[static_cast<std::size_t>(row.layer)]->addChild(picture, depth::kStripPictures);
        }
        pictures[i] = picture;
    }
}

// The boss-wave set waits, hidden and clear, over the normal one.
void buildMainSets(GameScene& scene) {
    buildPictures(scene, scene.gp_bg, setOf(scene.gi_stage, false));
    buildPictures(scene, scene.gp_bgBoss, setOf(scene.gi_stage, true));
    for (const auto& picture : scene.gp_bgBoss) {
        picture->setOpacity(0);
        picture->setVisible(false);
    }
}

// A new main-mode stage on the layers as they stand: its sheet and monsters in, the last
// stage's sheet out, its pictures fading in over the last one's place.
void changeStage(GameScene& scene) {
    for (const auto& picture : scene.gp_bg) picture->stopAllActions();
    for (auto* pictures : {&scene.gp_bg, &scene.gp_bgBoss}) {
        for (auto& picture : *pictures) {
            if (picture) picture->removeFromParentAndCleanup(true);
            picture = nullptr;
        }
    }
    gn::SpriteFrameCache& frames = gn::SpriteFrameCache::shared();
    frames.removeSpriteFramesFromFile(numbered("PlayBg%02d.plist", scene.gi_stage - 1));
    gn::TextureCache::shared().removeTextureForKey(numbered("PlayBg%02d.png", scene.gi_stage - 1));
    (void)frames.addSpriteFramesWithFile(numbered("PlayBg%02d.plist", scene.gi_stage));
    for (const StageTextures& row : kStageTextures) {
        if (row.stage != scene.gi_stage) continue;
        for (std::string_view texture : row.textures) {
            if (!texture.empty()) (void)gn::TextureCache::shared().addImage(std::string(texture));
        }
    }
    buildDanger(scene, kMainDangerOutline);
    buildMainSets(scene);
    for (int i = 0; i < kFadedPictures; ++i) {
        gn::Sprite* picture = scene.gp_bg[static_cast<std::size_t>(i)].get();
        picture->setOpacity(0);
        picture->runAction(gn::FadeIn::create(kStageFadeSeconds));
    }
}

// A strip layer's next x: moved by `distance`, and sent round behind its partner once it is
// past either edge (exactly at an edge it stays).
float scrolled(float x, float distance) {
    const float next = x + distance;
    if (next > kSurfaceWidth) return next - kWrapDistance;
    if (next < -kSurfaceWidth) return next + kWrapDistance;
    return next;
}

}  // namespace

void GameScene::initBg() {
    if (gp_bgLayer[0]) {
        changeStage(*this);
        return;
    }
    buildLayers(*this);
    buildDanger(*this, kMainDangerOutline);
    buildMainSets(*this);
}

void GameScene::initBgTimeAttack() {
    buildLayers(*this);
    buildDanger(*this, kOtherDangerOutline);
    buildPictures(*this, gp_bg, setOf(gi_stage, battleMode().hasUltimateBackground()));
}

void GameScene::initBgInfinity() {
    buildLayers(*this);
    buildDanger(*this, kOtherDangerOutline);
    buildPictures(*this, gp_bg, {kTowerSet, groundFrame(kTowerSet, false)});
}

void GameScene::bgLoop(float /*dt*/) {
    const float v = gf_scrollSpeed;
    for (std::size_t far : {0u, 1u})
        gp_bgLayer[far]->setPosition(scrolled(gp_bgLayer[far]->getPositionX(), v / 2), 0);
    // Each ground copy runs with its near copy.
    for (auto [near, ground] : {std::pair{2u, 4u}, std::pair{3u, 5u}}) {
        gp_bgLayer[near]->setPosition(scrolled(gp_bgLayer[near]->getPositionX(), v), 0);
        gp_bgLayer[ground]->setPosition(gp_bgLayer[near]->getPositionX(), 0);
    }
}

}  // namespace gravenook
