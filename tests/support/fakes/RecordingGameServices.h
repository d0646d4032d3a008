// Game services for tests: keeps every call; sign-in follows signIn()/signOut() unless a test
// scripts the answer.
#pragma once

#include "platform/services/GameServices.h"

#include <optional>
#include <string>
#include <vector>

namespace gn {

class RecordingGameServices final : public GameServices {
public:
    struct Call {
        enum class Kind { SignIn, SignOut, Unlock, Increment, Score, ShowAchievements, ShowLeaderboards };
        Kind kind = Kind::SignIn;
        std::string id;        // achievement or leaderboard
        long long amount = 0;  // steps or score
        bool operator==(const Call&) const = default;
    };

    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return scripted_.value_or(signedIn_); }
    void unlockAchievement(const std::string& id) override { calls_.push_back({Call::Kind::Unlock, id, 0}); }
    void incrementAchievement(const std::string& id, int steps) override {
        calls_.push_back({Call::Kind::Increment, id, steps});
    }
    void submitScore(const std::string& leaderboard, long long score) override {
        calls_.push_back({Call::Kind::Score, leaderboard, score});
    }
    void showAchievements() override { calls_.push_back({Call::Kind::ShowAchievements, {}, 0}); }
    void showLeaderboards() override { calls_.push_back({Call::Kind::ShowLeaderboards, {}, 0}); }

    // Fixes the signed-in answer whatever signIn()/signOut() do; nullopt goes back to following them.
    void setSignedInAnswer(std::optional<bool> answer) { scripted_ = answer; }
    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    bool signedIn_ = false;
    std::optional<bool> scripted_;
};

}  // namespace gn
