// The main mode's road: four stages of five sub-stages. In sub-stages 1 to 4 the stage boss
// comes back once each and the sub-stage ends when it is beaten; sub-stage 5 is the boss wave,
// whose final boss ends the stage; after the fourth stage the run is over. Time attack and the
// tower only start at phase or floor 1 here.
//
//   gi_subStage at startBoss: 0 -> 1 (a stage's first), 1..3 -> one more, 4 -> 5 (the boss
//   wave), 5 -> 0 (the stage change, whose bar refill calls stageNext again 2 s later).
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/Missions.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SafeFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook {
namespace {

constexpr float kBossBackdropFade = 0.7f;
constexpr gn::Vec2 kNoticePosition{568, 320};
constexpr float kBossBarFill = 1.0f;
constexpr float kBackdropFadeOut = 0.5f;
constexpr float kRefillStep = 0.4f;  // each bar waits one more step, then fills in one step
constexpr float kRunEndDelay = 0.8f;

// The icons of sub-stages left: gp_bossX holds the x2, x3 and x4 icons in that order.
constexpr std::size_t kX2 = 0;
constexpr std::size_t kX3 = 1;
constexpr std::size_t kX4 = 2;

// What the stage just left leaves in the texture cache, by the stage entered.
constexpr std::array<std::string_view, 6> kStage1Textures{"Mo_DM001.png", "Mo_SDM001.png", "Mo_M001.png",
                                                          "Mo_M011.png",  "Mo_SM001.png",  "Mo_SM011.png"};
constexpr std::array<std::string_view, 7> kStage2Textures{"Mo_DM002.png", "Mo_SDM002.png", "Mo_M002.png",
                                                          "Mo_M012.png",  "Mo_SM002.png",  "Mo_SM022.png",
                                                          "TR002.png"};
constexpr std::array<std::string_view, 7> kStage3Textures{"Mo_DM003.png", "Mo_SDM003.png", "Mo_M003.png",
                                                          "Mo_M013.png",  "Mo_SM003.png",  "Mo_SM013.png",
                                                          "TR003.png"};
std::span<const std::string_view> texturesLeftBehind(int stageEntered) {
    switch (stageEntered) {
        case 2:
            return kStage1Textures;
        case 3:
            return kStage2Textures;
        case 4:
            return kStage3Textures;
        default:
            return {};
    }
}

// The missions judged when their sub-stage is left behind, by kind.
constexpr std::array kSurvivedKinds{5, 10, 15, 20};
constexpr int kHalfHealthKind = 13;
constexpr std::array kAllowanceKinds{11, 12, 14, 21, 22, 23};

template <std::size_t N>
bool among(const std::array<int, N>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void show(gn::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void GameScene::startBoss() {
    if (!battleMode().isMain()) {
        gi_subStage = 1;
        return;
    }
    if (isBossWave(gi_subStage)) {
        stageNext_init();
        gi_subStage = 0;
        gn::audio().playBackgroundMusic("BGM002.ogg", true);
        return;
    }

    if (gi_subStage < kLastOrdinaryWave) {
        ++gi_subStage;
        if (gp_waveLabel) {
            gp_waveLabel->setString(
                safeFormat("%d%s", {gi_subStage, gs_text[kWaveTextSlot]}, kShortTextLimitBytes));
        }
    } else {
        // The boss wave: its backdrops fade in over the stage's, the warning plays once.
        for (std::size_t i = 0; i < gp_bgBoss.size(); ++i) {
            if (gp_bgBoss[i]) {
                gp_bgBoss[i]->setVisible(true);
                gp_bgBoss[i]->runAction(gn::FadeIn::create(kBossBackdropFade));
            }
            if (gp_bg[i]) {
                gp_bg[i]->runAction(
                    gn::Sequence::create(gn::DelayTime::create(kBossBackdropFade), gn::Hide::create()));
            }
        }
        gi_subStage = kBossWave;
        if (gp_waveLabel) gp_waveLabel->setString(gs_text[kBossWaveTextSlot]);
        gn::SkeletonNode* notice = makeSkeleton("Notice01");
        (void)notice->setAnimation(0, "St", false);
        notice->setPosition(kNoticePosition);
        addChild(notice, depth::kOverlays);
    }

    switch (gi_subStage) {
        case 2:
            show(gp_bossX[kX4].get(), false);
            show(gp_bossX[kX3].get(), true);
            break;
        case 3:
            show(gp_bossX[kX3].get(), false);
            show(gp_bossX[kX2].get(), true);
            break;
        case 4:
            show(gp_bossX[kX2].get(), false);
            break;
        case kBossWave:
            gn::audio().playBackgroundMusic("BGM003.ogg", true);
            if (gp_bossGauge[4]) gp_bossGauge[4]->runAction(gn::ProgressFromTo::create(kBossBarFill, 0, 100));
            break;
        default:
            break;
    }

    // The wave-judged mission, once its sub-stage has just been left behind.
    if (gb_missionClear || gi_stage != gi_challengeStage || gi_subStage != gi_challenge + 1) return;
    if (gi_missionNum < 1 || gi_missionNum > kMissionNumberCount) return;
    const int kind = (gi_missionNum - 1) % kMissionKindCount + 1;
    if (among(kSurvivedKinds, kind)) {
        missionClear();
    } else if (kind == kHalfHealthKind) {
        if (gf_hp >= gf_maxHp / 2) {
            missionClear();
        } else {
            missionFail();
        }
    } else if (among(kAllowanceKinds, kind)) {
        if (gi_challengeCount > 0) {
            missionClear();
        } else {
            missionFail();
        }
    }
}

void GameScene::stageNext() {
    startBoss();
    midSave();
    startMonster();
}

void GameScene::stageNext_init() {
    gi_subStage = 0;
    ++gi_stage;
    gn::engineLog("stage %d", gi_stage);
    for (const auto& enemy : gv_enemies) {
        if (enemy->gb_active && !enemy->gb_dead) enemy->death();
    }
    for (std::string_view texture : texturesLeftBehind(gi_stage))
        gn::TextureCache::shared().removeTextureForKey(std::string(texture));

    // Until the bars have refilled, a skip would start a second refill and skip a stage more:
    // the offer stays away and a tap on it is refused.
    gb_stageChange = true;
    if (gp_stageSkip) {
        gp_stageSkip->stopAllActions();
        gp_stageSkip->setVisible(false);
    }

    if (gi_stage > kLastStage) {
        runAction(gn::Sequence::create(gn::DelayTime::create(kRunEndDelay),
                                       gn::CallFunc::create([this] { gameOver(); })));
        return;
    }

    for (const auto& backdrop : gp_bgBoss) {
        if (backdrop) backdrop->runAction(gn::FadeOut::create(kBackdropFadeOut));
    }
    gn::TextureCache::shared().addImageAsync(
        numbered("PlayBg%02d.png", gi_stage), [this](gn::Texture2D*) { initBg(); }, this);

    show(gp_bossX[kX2].get(), false);
    show(gp_bossX[kX3].get(), false);
    show(gp_bossX[kX4].get(), true);

    // The bars refill one after the other; the fourth one's end starts the new stage.
    for (std::size_t bar = 0; bar < 4; ++bar) {
        gn::ProgressTimer* gauge = gp_bossGauge[bar].get();
        if (!gauge) continue;
        std::vector<gn::FiniteTimeAction*> steps;
        for (std::size_t wait = 0; wait <= bar; ++wait) steps.push_back(gn::DelayTime::create(kRefillStep));
        if (bar == 0) steps.push_back(gn::CallFunc::create([this] { stageNext_remove(); }));
        steps.push_back(gn::ProgressFromTo::create(kRefillStep, 0, 100));
        if (bar == 3) steps.push_back(gn::CallFunc::create([this] { stageNext_refilled(); }));
        gauge->runAction(gn::Sequence::create(steps));
    }
    if (gp_bossGauge[4]) gp_bossGauge[4]->setPercentage(0);
}

void GameScene::stageNext_remove() {
    const int left = gi_stage - 1;
    gn::SpriteFrameCache::shared().removeSpriteFramesFromFile(numbered("PlayBg%02d.plist", left));
    gn::TextureCache::shared().removeTextureForKey(numbered("PlayBg%02d.png", left));
}

void GameScene::stageNext_refilled() {
    gb_stageChange = false;
    // The offer for the stage just entered (the first stage's comes with the HUD).
    if (stageSkipAffordable(gi_stage)) offerStageSkip(kStageSkipPrice[static_cast<std::size_t>(gi_stage)]);
    stageNext();
}

bool GameScene::stageSkipAffordable(int stage) {
    // "DB_GetStage" above what stage s's boss wave opens: an earlier run reached stage s + 1.
    if (stage < 1 || stage >= static_cast<int>(kStageSkipPrice.size())) return false;
    return LoadData("DB_GetStage", 0) > timeAttackStageOpenedBy(stage, kBossWave).value_or(0) &&
           LoadData("DB_GOLD", 0) >= kStageSkipPrice[static_cast<std::size_t>(stage)];
}

void GameScene::offerStageSkip(int price) {
    if (!gp_stageSkip) return;
    constexpr float kDelaySeconds = 1.0f;
    constexpr float kBlinkSeconds = 0.5f;
    constexpr std::array<std::uint8_t, 9> kBlink{100, 255, 100, 255, 100, 255, 100, 255, 100};
    if (gp_stageSkipPrice) gp_stageSkipPrice->setString(std::to_string(price));
    std::vector<gn::FiniteTimeAction*> offer{gn::DelayTime::create(kDelaySeconds), gn::Show::create()};
    for (std::uint8_t opacity : kBlink) offer.push_back(gn::FadeTo::create(kBlinkSeconds, opacity));
    offer.push_back(gn::Hide::create());
    gp_stageSkip->stopAllActions();
    gp_stageSkip->runAction(gn::Sequence::create(offer));
}

}  // namespace gravenook
