// Game services on a computer: the sign-in state, achievements and best scores are kept in
// one owner-only JSON file in the writable folder, rewritten whole (through a temporary file
// and a rename) after each change, so a crash leaves the old or the new file, never half of
// one. Something other than a regular file in its place (a link, a named pipe) is neither
// read nor replaced: the state is then kept in memory for the run. Like a real service it
// accepts nothing while signed out.
#pragma once

#include "platform/services/GameServices.h"

#include <map>
#include <string>

namespace gn {

class DesktopGameServices final : public GameServices {
public:
    static constexpr const char* kFileName = "game_services.json";

    // `writableFolder` is the game's own folder; the file name inside it is fixed.
    explicit DesktopGameServices(std::string writableFolder);

    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn_; }
    void unlockAchievement(const std::string& id) override;
    // Steps below 1 are refused, as a real service refuses them.
    void incrementAchievement(const std::string& id, int steps) override;
    // The leaderboard keeps the best (highest) score.
    void submitScore(const std::string& leaderboard, long long score) override;
    void showAchievements() override;
    void showLeaderboards() override;

    struct Achievement {
        bool unlocked = false;
        long long steps = 0;
    };
    const std::map<std::string, Achievement>& achievements() const { return achievements_; }
    const std::map<std::string, long long>& bestScores() const { return bestScores_; }

private:
    void load();
    void save() const;
    bool accepts(const char* what) const;

    std::string path_;
    bool persistent_ = true;  // false when the file was refused: nothing is written this run
    bool signedIn_ = false;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, long long> bestScores_;
};

}  // namespace gn
