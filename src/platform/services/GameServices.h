// The game services: sign-in, achievements and leaderboards. The game's own wrapper decides
// what to send (and sends nothing while signed out); this is the service underneath.
#pragma once

#include <memory>
#include <string>

namespace gn {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, int steps) = 0;
    virtual void submitScore(const std::string& leaderboard, long long score) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
};

// The installed service (default: the recording fake).
GameServices& gameServices();
std::unique_ptr<GameServices> installGameServices(std::unique_ptr<GameServices> service);

}  // namespace gn
