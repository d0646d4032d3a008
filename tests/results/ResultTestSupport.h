// What the result screen's tests share: the headless engine on the results' fixture folder (an
// English text file without "ResultStage3") with placeholder art, recording audio, analytics and
// game services, a settings store that remembers its writes, a way to preset the battle's
// hand-over, and the screen entered and built as the battle's end reaches it.
#pragma once

#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "shell/Base64.h"
#include "shell/SaveStore.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"
#include "support/RecordingSettingsStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace gravenook::test {

inline const std::string kResultFixtures = std::string(GRAVENOOK_SOURCE_DIR) + "/tests/results/fixtures";

// The screen's pictures are named after their image.
inline const gn::Node* childNamed(const gn::Node* parent, const std::string& name) {
    for (const auto& child : parent->getChildren()) {
        if (child->getName() == name) return child.get();
    }
    return nullptr;
}

inline const gn::Label* labelAt(const gn::Node* parent, gn::Vec2 position) {
    for (const auto& child : parent->getChildren()) {
        if (auto* label = dynamic_cast<const gn::Label*>(child.get());
            label && label->getPosition() == position)
            return label;
    }
    return nullptr;
}

// The texts of a node's labels, in the order they were added.
inline std::vector<std::string> labelTexts(const gn::Node* parent) {
    std::vector<std::string> texts;
    for (const auto& child : parent->getChildren()) {
        if (auto* label = dynamic_cast<const gn::Label*>(child.get())) texts.push_back(label->getString());
    }
    return texts;
}

// One row of a layout as a test expects it: a picture in `parent` at its place, depth and scale.
struct PlacedPicture {
    const char* image;
    gn::Vec2 position;
    int z;
    float scale = 1.0f;
};

inline void expectPictures(const gn::Node* parent, std::initializer_list<PlacedPicture> rows) {
    for (const PlacedPicture& row : rows) {
        const gn::Node* node = childNamed(parent, row.image);
        ASSERT_NE(node, nullptr) << row.image;
        EXPECT_EQ(node->getPosition(), row.position) << row.image;
        EXPECT_EQ(node->getLocalZOrder(), row.z) << row.image;
        EXPECT_EQ(node->getScale(), row.scale) << row.image;
    }
}

class ResultTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    ResultTest() : engine(kResultFixtures) { install(); }

    // English texts, hero 1 at level 1, signed out, nothing else stored.
    void install() {
        engine.usePlaceholderImages();
        auto recording = std::make_unique<RecordingSettingsStore>();
        store = recording.get();
        gn::installSettings(std::move(recording));
        RecordingServices::install(kAudio | kAnalytics | kGameServices);
        gn::settings().setInt("Language", 2);
        save("DB_Choice", 1);
        save("DB_Lv", 1, 1);
    }

    // A fresh engine and store, with the same player.
    void restart() {
        engine.reset();
        install();
    }

    static void save(const std::string& name, int value, int index = 0, int hero = 1) {
        SaveStore().save(name, value, index, hero);
    }
    static int load(const std::string& name, int index = 0, int hero = 1) {
        return SaveStore().load(name, index, hero);
    }
    static void setMode(int mode) { gn::settings().setInt("Lmmwmk23ed", mode); }
    void signIn() { gameServices->setSignedInAnswer(true); }

    // Enters the screen the way the scene switch does: the set-up has run, nothing is loaded.
    GameResult* enter() {
        store->clearWrites();
        engine.runScene(GameResult::createScene());
        return screen();
    }

    GameResult* screen() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameResult*>(scene->getChildren().front().get());
    }

    // Past the 0.1 s delay and both texture completions: the screen is built.
    GameResult* enterAndBuild() {
        GameResult* result = enter();
        engine.advanceSeconds(0.1);
        for (int i = 0; i < 5 && result->textureBatch.completed() < result->textureBatch.target(); ++i)
            engine.finishTextureLoads();
        return result;
    }

    // The writes since the screen was entered, as "name[index]=value" for the save store's
    // encoded entries and "key=value" for plain ones.
    std::vector<std::string> writes() const {
        std::vector<std::string> described;
        for (const auto& write : store->writes()) described.push_back(describe(write));
        return described;
    }

    static std::string describe(const RecordingSettingsStore::Write& write) {
        const std::string name = taviParseData(write.key);
        if (auto* text = std::get_if<std::string>(&write.value); text && dataByKeyValue(name) == write.key)
            return name + "=" + taviParseData(*text);
        std::string value;
        if (auto* flag = std::get_if<bool>(&write.value)) value = *flag ? "true" : "false";
        if (auto* number = std::get_if<int>(&write.value)) value = std::to_string(*number);
        if (auto* text = std::get_if<std::string>(&write.value)) value = *text;
        return write.key + "=" + value;
    }

    // The cached counters as the screen stores them when its sequence ends or it is left: the
    // eighteen achievement counters, then the nine profile counters, in one batch.
    static std::vector<std::string> counterWrites(const GameResult* result) {
        std::vector<std::string> described;
        for (std::size_t k = 0; k < result->gi_achvNum.size(); ++k)
            described.push_back("ACHV_Num" + std::to_string(k + 1) + "=" +
                                std::to_string(result->gi_achvNum[k]));
        for (std::size_t k = 0; k < result->gi_profile.size(); ++k)
            described.push_back("DB_Profile" + std::to_string(k + 1) + "=" +
                                std::to_string(result->gi_profile[k]));
        return described;
    }
    static std::vector<std::string> followedBy(std::vector<std::string> first,
                                               const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }

    std::vector<gn::RecordingGameServices::Call> scores() const {
        std::vector<gn::RecordingGameServices::Call> submitted;
        for (const auto& call : gameServices->calls()) {
            if (call.kind == gn::RecordingGameServices::Call::Kind::Score) submitted.push_back(call);
        }
        return submitted;
    }

    gn::testing::EngineHarness engine;
    RecordingSettingsStore* store = nullptr;
    // audio, analytics, gameServices: RecordingServices
};

}  // namespace gravenook::test
