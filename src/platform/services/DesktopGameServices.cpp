/*
 * Keeps the sign-in state, achievements and best scores in memory and mirrors them to one JSON
 * file. The constructor loads the file once; after that memory is what counts and the file is only
 * written. A change to achievements or scores first passes accepts(), then alters its map, then
 * calls save(), which writes the whole state. If load() finds a file it cannot use as its own, it
 * clears persistent_, and every later save() returns at once while the state in memory works as
 * usual.
 */
#include "platform/services/DesktopGameServices.h"

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/store/DataFile.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace gn {

DesktopGameServices::DesktopGameServices(std::string writableFolder) {
    // "data" and "data/" both give "data/game_services.json". An empty folder gets no slash, since
    // that would turn the bare file name into a path at the root.
    if (!writableFolder.empty() && writableFolder.back() != '/') writableFolder += '/';
    path_ = writableFolder + kFileName;
    load();
}

void DesktopGameServices::load() {
    const datafile::ReadResult file = datafile::read(path_);
    switch (file.outcome) {
        case datafile::ReadResult::Outcome::Missing:
            // persistent_ stays true here, so the first change is saved.
            return;  // first run
        case datafile::ReadResult::Outcome::NotAFile:
            // Left alone, never replaced: whatever stands there is not this game's file.
            persistent_ = false;
            engineLog("game services: %s is %s, not a regular file; kept in memory for this run", kFileName,
                      file.problem.c_str());
            return;
        case datafile::ReadResult::Outcome::Failed:
            // The old progress may still be in the file, so saving this run's empty state over it
            // would lose it.
            persistent_ = false;
            engineLog("game services: cannot read %s (%s); kept in memory for this run", kFileName,
                      file.problem.c_str());
            return;
        case datafile::ReadResult::Outcome::Read:
            break;
    }
    const nlohmann::json root = json::parse(file.content);
    // Here persistent_ stays true, unlike in the cases above: the next save() replaces the
    // content.
    if (!root.is_object()) {
        engineLog("game services: %s is unreadable, starting afresh", kFileName);
        return;
    }
    signedIn_ = json::member<bool>(root, "signedIn", false);
    const nlohmann::json& achievements = json::child(root, "achievements");
    if (achievements.is_object()) {
        for (const auto& [id, entry] : achievements.items()) {
            const nlohmann::json& steps = json::child(entry, "steps");
            // Steps that are not an integer count as 0, but the entry and its unlocked flag are
            // kept.
            achievements_[id] = Achievement{json::member<bool>(entry, "unlocked", false),
                                            steps.is_number_integer() ? steps.get<long long>() : 0};
        }
    }
    const nlohmann::json& scores = json::child(root, "bestScores");
    if (scores.is_object()) {
        for (const auto& [id, score] : scores.items()) {
            // A score that is not an integer is skipped rather than read as 0, because a stored 0
            // would then turn away a first score below zero.
            if (score.is_number_integer()) bestScores_[id] = score.get<long long>();
        }
    }
}

void DesktopGameServices::save() const {
    if (!persistent_) return;
    nlohmann::json root = nlohmann::json::object();
    root["signedIn"] = signedIn_;
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, a] : achievements_)
        achievements[id] = {{"unlocked", a.unlocked}, {"steps", a.steps}};
    root["achievements"] = std::move(achievements);
    nlohmann::json scores = nlohmann::json::object();
    for (const auto& [id, score] : bestScores_) scores[id] = score;
    root["bestScores"] = std::move(scores);

    std::string error;
    // A failed write is only logged. The change stays in memory, and the next save() tries again
    // with the whole state.
    if (!datafile::write(path_, json::styled(root), error)) engineLog("game services: %s", error.c_str());
}

// `what` only names the refused call in the log; the answer depends on signedIn_ alone.
bool DesktopGameServices::accepts(const char* what) const {
    if (!signedIn_) engineLog("game services: %s refused, not signed in", what);
    return signedIn_;
}

// The lobby signs in at every entry: a sign-in that changes nothing stores nothing, so entering
// the lobby costs no synced write of an unchanged file.
void DesktopGameServices::signIn() {
    if (signedIn_) return;
    signedIn_ = true;
    save();
}

// Achievements and scores stay in memory and in the file, so signing in again finds them as they
// were.
void DesktopGameServices::signOut() {
    if (!signedIn_) return;
    signedIn_ = false;
    save();
}

void DesktopGameServices::unlockAchievement(const std::string& id) {
    if (!accepts("unlock")) return;
    // An id not seen before gets an entry with 0 steps; unlocking does not look at the steps.
    achievements_[id].unlocked = true;
    save();
}

void DesktopGameServices::incrementAchievement(const std::string& id, int steps) {
    if (!accepts("increment")) return;
    if (steps < 1) {
        engineLog("game services: increment of %d steps refused", steps);
        return;
    }
    Achievement& a = achievements_[id];
    // The limit is tested by subtraction because the sum itself could overflow. With a count 3
    // below the maximum, 5 more steps are not added and the count stays as it is.
    if (a.steps <= std::numeric_limits<long long>::max() - steps) a.steps += steps;
    save();
}

void DesktopGameServices::submitScore(const std::string& leaderboard, long long score) {
    if (!accepts("score")) return;
    // try_emplace stores the score only if the leaderboard has none, so a first score is kept even
    // when it is 0 or negative. After that only a higher one counts: with 500 stored, 500 returns
    // without a write and 501 is saved.
    auto [entry, added] = bestScores_.try_emplace(leaderboard, score);
    if (!added && score <= entry->second) return;
    entry->second = score;
    save();
}

void DesktopGameServices::showAchievements() {
    int unlocked = 0;
    // Known achievements include those that only have steps, so the unlocked count can be lower
    // than the map's size.
    for (const auto& [id, a] : achievements_) unlocked += a.unlocked ? 1 : 0;
    engineLog("game services: %d achievements unlocked of %zu known", unlocked, achievements_.size());
}

void DesktopGameServices::showLeaderboards() {
    engineLog("game services: %zu leaderboards with a best score", bestScores_.size());
}

}  // namespace gn
