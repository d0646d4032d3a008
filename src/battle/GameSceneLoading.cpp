// From the loading screen to play: every battle texture is requested at once, the screen is
// built when the last one is in, a short start animation plays, and gameStart starts the
// music, the mission, the first wave, the servant, the input and the battle's timers.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "data/Challenge.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"
#include "shell/TextureBatch.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook {
namespace {

// Textures with no servant or item of their own are not requested and not waited for.
constexpr std::array<std::string_view, kLastServantSlot + 1> kServantTextures{
    "",
    "Unit001.png",
    "Unit002.png",
    "Unit003.png",
    "Unit004.png",
    "Unit005.png",
    "Unit006.png",
    "Unit007.png",
    "Unit008.png",
    "Unit009.png",
    "",
    "",
    "Item_AdrenalineValve.png",
    "Unit013.png",
    "",
    "",
};
constexpr std::array<std::string_view, 11> kItemTextures{
    "",
    "Item_EnergyBattery_B.png",
    "Item_EnergyBattery_A.png",
    "Item_SoulBattery_B.png",
    "Item_SoulBattery_A.png",
    "Item_Acceler_B.png",
    "Item_Acceler_A.png",
    "Item_Barrier.png",
    "Item_AdrenalineValve.png",
    "Item_Booster.png",
    "Item_Booster.png",
};

// The time-attack maps come in pairs of modes; the tower's maps are listed by floor.
struct TowerMap {
    int floor;
    int map;
};
constexpr std::array kTowerMaps{
    TowerMap{2, 1},  TowerMap{5, 2},  TowerMap{7, 3},  TowerMap{10, 4}, TowerMap{12, 3},
    TowerMap{15, 1}, TowerMap{17, 4}, TowerMap{20, 2}, TowerMap{22, 1}, TowerMap{25, 4},
    TowerMap{27, 2}, TowerMap{30, 3}, TowerMap{32, 4}, TowerMap{35, 2}, TowerMap{37, 3},
    TowerMap{40, 1}, TowerMap{42, 3}, TowerMap{45, 1}, TowerMap{47, 2}, TowerMap{50, 4},
};
constexpr int kDefaultMap = 1;

int timeAttackMap(BattleMode mode) {
    return mode.isTimeAttackStage() ? mode.timeAttackMap() : kDefaultMap;
}

int towerMap(int floor) {
    for (const TowerMap& row : kTowerMaps) {
        if (row.floor == floor) return row.map;
    }
    return kDefaultMap;
}

// The main mode plays on the first map's picture; the tower has one picture for all its maps.
std::string backgroundTexture(BattleMode mode) {
    if (mode.isMain() || mode.isTimeAttackStage()) return numbered("PlayBg%02d.png", timeAttackMap(mode));
    return "PlayBg00.png";
}

std::string sheetOf(std::string_view texture) {
    std::string sheet(texture.substr(0, texture.rfind('.')));
    return sheet + ".plist";
}

std::string_view servantTexture(int slot) {
    return slot >= 0 && slot < static_cast<int>(kServantTextures.size()) ? kServantTextures[slot] : "";
}

std::string_view itemTexture(int id) {
    return id >= 0 && id < static_cast<int>(kItemTextures.size()) ? kItemTextures[id] : "";
}

constexpr std::string_view kTutorialTexture = "Tutorial.png";
constexpr std::string_view kAwakenTexture = "Ef_Awaken.png";  // a plain texture, no sheet

// Every texture the battle waits for, in request order.
std::vector<std::string> battleTextures(const GameScene& scene) {
    std::vector<std::string> textures{"PlayUi.png", "PlayUi2.png", std::string(kAwakenTexture),
                                      numbered("PlayCharacter%02d.png", scene.gi_valtrixNum)};
    if (std::string_view servant = servantTexture(scene.gi_unitSlot); !servant.empty())
        textures.emplace_back(servant);
    for (int item : scene.gi_itemSlot) {
        if (std::string_view texture = itemTexture(item); !texture.empty()) textures.emplace_back(texture);
    }
    textures.emplace_back("DamageEffect.png");
    textures.push_back(backgroundTexture(scene.battleMode()));
    if (scene.gi_tutorial == 1) textures.emplace_back(kTutorialTexture);
    return textures;
}

constexpr float kLoadingFadeSeconds = 0.5f;
constexpr float kStartHolderScale = 1.6f;
constexpr float kStartSeconds = 1.0f;
constexpr gn::Vec2 kTutorialStartPosition{568, 365};
constexpr float kTutorialStartFadeInSeconds = 0.3f;
constexpr float kTutorialStartHoldSeconds = 1.0f;
constexpr float kTutorialStartFadeOutSeconds = 0.2f;
constexpr float kClockSeconds = 1.0f;
constexpr float kRecoverSeconds = 1.0f;

// The tutorial's boss: the first stage's boss at level 1, off the right edge.
constexpr int kTutorialBossKind = 101;
constexpr int kTutorialBossLevel = 1;
constexpr gn::Vec2 kTutorialBossPosition{1400, 173};
constexpr float kTutorialBossScale = 1.8f;

}  // namespace

void GameScene::loadImages(float /*elapsed*/) {
    // Each texture but the awakening effect comes with the frame sheet of the same name.
    const std::vector<std::string> textures = battleTextures(*this);
    std::vector<std::string> sheets;
    sheets.reserve(textures.size());
    for (const std::string& texture : textures)
        sheets.push_back(texture == kAwakenTexture ? std::string() : sheetOf(texture));
    std::vector<TextureSheet> rows;
    rows.reserve(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) rows.push_back({textures[i], sheets[i]});

    textureBatch.afterEachCompletion([](const TextureBatch& batch) {
        const int done = batch.completed();
        const int percent = done == batch.target() - 1 ? 100 : done * 100 / batch.target();
        gn::engineLog("Image loaded: %d", percent);
    });
    textureBatch.load(this, rows, [this] {
        if (battleMode().isMain()) {
            // The first stage's boss, so its first appearance does not stall a frame.
            (void)gn::TextureCache::shared().addImage("Mo_DM001.png");
            (void)gn::TextureCache::shared().addImage("Mo_SDM001.png");
        }
        (void)gn::SpriteFrameCache::shared().addSpriteFramesWithFile("LoadingSheet.plist");
        startInit();
    });
}

void GameScene::startInit() {
    gi_gameCenter[0] = LoadData("DB_GameCenter", 11);
    gi_gameCenter[1] = LoadData("DB_GameCenter", 21);
    gi_gameCenter[2] = LoadData("DB_GameCenter", 31);

    const BattleMode mode = battleMode();
    if (mode.isMain()) {
        initBg();
    } else if (mode.hasTimeAttackBackground()) {
        gi_stage = timeAttackMap(mode);
        initBgTimeAttack();
    } else {
        gi_stage = towerMap(mode.towerFloor());
        initBgInfinity();
    }
    initSprite();
    initUnit();
    initGhost();
    initUiSprite();
    initFont();
    schedule(&GameScene::bgLoop);
    gn::engineLog("GameScene: built for mode %d%s", gi_choiceStage, gi_tutorial == 1 ? ", the tutorial" : "");

    if (gp_loadingScreen) {
        // Released once it has faded: the graph lets it go and so does the member.
        gn::Node* screen = gp_loadingScreen.get();
        gp_loadingScreen->runAction(gn::Sequence::create(gn::FadeOut::create(kLoadingFadeSeconds),
                                                         gn::CallFunc::create([this, screen] {
                                                             removeSprite(screen);
                                                             gp_loadingScreen = nullptr;
                                                         })));
    }
    gf_scrollSpeed = gf_runSpeed;
    gi_ammo = static_cast<int>(gf_magazine);
    startAction();
}

void GameScene::startAction() {
    if (gi_tutorial == 1) {
        gn::Sprite* banner = frameOrEmpty("Tutorial_TutorialStart.png");
        banner->setName("tutorialStart");
        banner->setPosition(kTutorialStartPosition);
        banner->setOpacity(0);
        addChild(banner, depth::kOverlays);
        banner->runAction(gn::Sequence::create(gn::FadeIn::create(kTutorialStartFadeInSeconds),
                                               gn::DelayTime::create(kTutorialStartHoldSeconds),
                                               gn::FadeOut::create(kTutorialStartFadeOutSeconds),
                                               gn::CallFunc::create([this] { gameStart(); })));
        return;
    }
    gn::Sprite* holder = fileOrEmpty("null.png");
    holder->setName("startHolder");
    holder->setPosition(gn::DesignSurface::kDesignCentre);
    holder->setScale(kStartHolderScale);
    holder->setOpacity(0);
    addChild(holder, depth::kOverlays);
    gp_startSpine = gn::SkeletonNode::createWithFile("Start.json", "Start.atlas", 1.0f);
    if (gp_startSpine) {
        (void)gp_startSpine->setAnimation(0, "animation", false);
        holder->addChild(gp_startSpine.get(), depth::kOverlays);
    }
    gn::audio().playEffect("IE03.wav", false, 1.0f, 0.0f, 1.0f);
    holder->runAction(gn::Sequence::create(gn::DelayTime::create(kStartSeconds),
                                           gn::CallFunc::create([this] { gameStart(); })));
    gi_achvNum[11] = saturatingAdd(gi_achvNum[11], 1);  // battles started, saved at the battle's end
}

void GameScene::gameStart() {
    if (gi_tutorial == 1) {
        buildTutorialOverlay();
        gi_tutorialStep = 1;
        monster(kTutorialBossKind, kTutorialBossLevel, kTutorialBossPosition.x, kTutorialBossPosition.y,
                kTutorialBossScale);
    } else {
        gn::audio().playBackgroundMusic(battleMode().isMain() ? "BGM002.ogg" : "BGM005.ogg", true);
        gi_profile[1] = saturatingAdd(gi_profile[1], 1);  // battles played, saved at the battle's end
        loadChallenge();
        gn::engineLog("gi_stage = %d", gi_stage);
        startBoss();
        startMonster();
        startServant();
    }

    setTouchEnabled(true);
    setKeyboardEnabled(true);
    schedule(&GameScene::step);
    schedule(&GameScene::timeSum, kClockSeconds);
    if (battleMode().isTimeAttack()) schedule(&GameScene::gameTime);
    gn::engineLog("DB_UnitSlot = %d", gi_unitSlot);
    if (gf_hpRecover > 0 || gf_mpRecover > 0) schedule(&GameScene::abilityRecover, kRecoverSeconds);
    valtrix_Reload();
}

}  // namespace gravenook
