// The stand-in asset folder the build writes (scripts/make-stand-in-assets.sh) against the
// screens' own key lists: every key a screen reads is in each translation file, under its
// section, with its own name as its text. The script lists the keys a second time, so this is
// what keeps the two from drifting apart; a screen that gets a key list adds its row here. The
// stand-in art is checked against its table (app/StandInArt.h): every image is there at its size.
#include "app/StandInArt.h"
#include "battle/BattleTextSlots.h"
#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/ImageHeader.h"
#include "platform/resources/SkeletonData.h"
#include "platform/resources/SpriteSheetReader.h"
#include "results/RankScene.h"
#include "results/ResultTextSlots.h"
#include "shell/TextTable.h"
#include "shell/TitleTexts.h"
#include "shop/ShopTexts.h"
#include "stages/StageTexts.h"
#include "support/ProgramRun.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>

namespace gravenook {
namespace {

struct ScreenKeys {
    const char* screen;
    std::span<const TextSection> sections;
};

const ScreenKeys kScreenKeys[] = {
    {"title", titleTextSections},         {"battle", battleTextSections},
    {"result", resultTextSections},       {"records", recordsTextSections},
    {"shop", shopTextSections},           {"time attack", stages::timeAttackTextSections},
    {"tower", stages::towerTextSections},
};

// The names a key list entry stands for: the key itself, or its numbered run.
std::vector<std::string> namesOf(const TextKey& key) {
    if (!key.isRun()) return {std::string(key.name)};
    std::vector<std::string> names;
    for (int number = key.first; number <= key.last; ++number)
        names.push_back(std::string(key.name) + std::to_string(number));
    return names;
}

// A file of the stand-in asset folder the build writes.
std::string standInPath(const std::string& name) {
    return std::string(gn::testing::kStandInAssets) + "/" + name;
}

TEST(StandInAssets, EveryKeyAScreenReadsIsInEachLanguageFileAsItsOwnText) {
    for (const LanguageFile& language : languageFiles) {
        const std::string path = standInPath(std::string(language.file));
        const nlohmann::json root = gn::json::parse(gn::FileUtils::shared().getStringFromFile(path));
        ASSERT_TRUE(root.is_object()) << path;
        for (const ScreenKeys& screen : kScreenKeys) {
            for (const TextSection& section : screen.sections) {
                const nlohmann::json& texts = gn::json::child(root, section.name);
                for (const TextKey& key : section.keys) {
                    for (const std::string& name : namesOf(key)) {
                        EXPECT_EQ(gn::json::stringMember(texts, name), name)
                            << screen.screen << " reads " << section.name << "/" << name << ", missing from "
                            << path;
                    }
                }
            }
        }
    }
}

TEST(StandInAssets, EveryStandInImageIsThereAtItsTablesSize) {
    for (const standin::StandInImage& image : standin::kStandInImages) {
        for (const std::string& name : standin::fileNamesOf(image)) {
            const std::string path = standInPath(name);
            const gn::DecodedImage decoded = gn::decodeImageFile(path);
            ASSERT_EQ(decoded.status, gn::ImageStatus::Ok) << path;
            EXPECT_EQ(decoded.size.width, image.width) << path;
            EXPECT_EQ(decoded.size.height, image.height) << path;
        }
    }
}

// A boss's hit box cuts up to 400 points off its skeleton's width at spawn scales from 1.0: the
// stand-in skeletons are read back at their table's size, with every animation a boss plays.
TEST(StandInAssets, TheBossSkeletonsAreThereBigEnoughToHit) {
    for (const standin::StandInSkeleton& skeleton : standin::kStandInSkeletons) {
        const std::string path = standInPath(std::string(skeleton.stem) + ".json");
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const gn::SkeletonJsonResult read = gn::readSkeletonJson(text, gn::SkeletonData::kPlaceholderSize);
        ASSERT_TRUE(read.ok) << path << ": " << read.error;
        EXPECT_FLOAT_EQ(read.skeleton.size.width, static_cast<float>(skeleton.width)) << path;
        EXPECT_FLOAT_EQ(read.skeleton.size.height, static_cast<float>(skeleton.height)) << path;
        EXPECT_GT(skeleton.width * 1.75f, 400) << "the first boss's box at its smallest scale";
        for (const standin::StandInAnimation& animation : standin::kStandInBossAnimations) {
            const auto found = read.skeleton.durations.find(std::string(animation.name));
            ASSERT_NE(found, read.skeleton.durations.end()) << path << " " << animation.name;
            EXPECT_NEAR(found->second, animation.seconds, 0.01f) << path << " " << animation.name;
        }
    }
}

// The field items are sheet frames: the stand-in sheet holds each one at its table's size.
TEST(StandInAssets, TheSheetHoldsEveryFieldItemFrame) {
    std::ifstream in(standInPath(std::string(standin::kStandInSheet) + ".plist"));
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const gn::SpriteSheetResult read = gn::readSpriteSheet(text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.sheet.textureFile, standin::kStandInSheetImage);
    const gn::DecodedImage image = gn::decodeImageFile(standInPath(read.sheet.textureFile));
    ASSERT_EQ(image.status, gn::ImageStatus::Ok);
    for (const standin::StandInImage& frame : standin::kStandInSheetFrames) {
        for (const std::string& name : standin::fileNamesOf(frame)) {
            const auto found =
                std::find_if(read.sheet.frames.begin(), read.sheet.frames.end(),
                             [&name](const gn::SheetFrame& candidate) { return candidate.name == name; });
            ASSERT_NE(found, read.sheet.frames.end()) << name;
            EXPECT_EQ(found->rect.size,
                      (gn::Size{static_cast<float>(frame.width), static_cast<float>(frame.height)}))
                << name;
            EXPECT_LE(found->rect.maxX(), image.size.width) << name;
        }
    }
}

TEST(StandInAssets, EachImageHasOneRowInTheTable) {
    std::set<std::string> seen;
    for (const standin::StandInImage& image : standin::kStandInImages) {
        for (const std::string& name : standin::fileNamesOf(image)) {
            EXPECT_TRUE(seen.insert(name).second) << name << " has two rows";
        }
    }
}

TEST(StandInAssets, TheSizesCoverWhatTheScreensDrawThemOver) {
    using standin::kStandInImages;
    const auto find = [](std::string_view file) {
        return *std::find_if(kStandInImages.begin(), kStandInImages.end(),
                             [file](const standin::StandInImage& image) { return image.file == file; });
    };
    const gn::Size design = gn::DesignSurface::kDesignSize;
    for (std::string_view picture : {"Loading%02d.png", "Loading111.png", "Intro.png"}) {
        EXPECT_EQ(find(picture).width, design.width) << picture;
        EXPECT_EQ(find(picture).height, design.height) << picture;
    }
    for (std::string_view veil : {"Play_Background_Black.png", "Background_Black.png"}) {
        EXPECT_GE(find(veil).width * standin::kVeilScale, design.width) << veil;
        EXPECT_GE(find(veil).height * standin::kVeilScale, design.height) << veil;
        EXPECT_LT((find(veil).width - 1) * standin::kVeilScale, design.width) << veil;
    }
    // Centred at (568, 319), the question veil reaches the top edge 321 points up.
    EXPECT_GE(find("Common_CheckBackground.png").height * standin::kVeilScale / 2, 321);
    EXPECT_GE(find("Play_PauseBackground.png").width * standin::kPanelScale, design.width);
    for (std::string_view picture :
         {"Tilte_Background.png", "Prolog_Background.png", "Main_Background.png"}) {
        EXPECT_GE(find(picture).width * standin::kPanelScale, design.width) << picture;
        EXPECT_GE(find(picture).height * standin::kPanelScale, design.height) << picture;
    }
    EXPECT_EQ(find("Result_MissionBlank.png").width, design.width);
    EXPECT_EQ(find("Result_MissionBlank.png").height, 300);

    // Each copy of a battle strip, the backdrop and the ground spans the surface at its scale.
    for (auto [picture, scale] : {std::pair{"Bg_Stage%02d_01.png", standin::kBackdropScale},
                                  std::pair{"Bg_Stage%02d_02.png", standin::kStripScale},
                                  std::pair{"Bg_Stage%02d_03.png", standin::kStripScale},
                                  std::pair{"Bg%02d_Under.png", standin::kBackdropScale}}) {
        EXPECT_GE(static_cast<float>(find(picture).width) * scale, design.width) << picture;
    }
    EXPECT_GE(static_cast<float>(find("Bg%02d_Under.png").height) * standin::kBackdropScale,
              static_cast<float>(standin::kHorizon));

    // The invisible holder is one transparent pixel.
    SDL_Surface* holder = IMG_Load(standInPath("null.png").c_str());
    ASSERT_NE(holder, nullptr) << IMG_GetError();
    ASSERT_EQ(holder->w, 1);
    ASSERT_EQ(holder->h, 1);
    Uint8 r = 0, g = 0, b = 0, a = 255;
    SDL_LockSurface(holder);
    SDL_GetRGBA(*static_cast<Uint32*>(holder->pixels), holder->format, &r, &g, &b, &a);
    SDL_UnlockSurface(holder);
    EXPECT_EQ(a, 0);
    SDL_FreeSurface(holder);
}

}  // namespace
}  // namespace gravenook
