// A particle effect read from a particle .plist. Nothing is simulated: the node keeps the node
// semantics, runs for the file's duration and, when asked, removes itself (with clean-up) once
// that time is over. A duration of -1 runs until stopped.
#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace gn {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    // Null (and a log line) when the file is missing or not a property list. While missing
    // images become placeholders, a missing file gives a stand-in that runs until stopped.
    static ParticleSystem* create(const std::string& plistFile);

    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem();
    float getElapsed() const { return elapsed_; }
    const std::string& getFile() const { return file_; }

    void onEnter() override;

protected:
    bool initWithFile(const std::string& plistFile);

private:
    void tick(float dt);

    std::string file_;
    float duration_ = kDurationInfinity;
    float elapsed_ = 0.0f;
    bool active_ = true;
    bool autoRemove_ = false;
};

// The name the game uses for it.
using ParticleSystemQuad = ParticleSystem;

}  // namespace gn
