/*
 * Times a particle effect rather than drawing one. The plist supplies a duration, and a tick
 * scheduled on entering the scene adds up elapsed time until that duration is reached. Reaching it
 * clears the active flag and, with auto-removal on, takes the node out of its parent.
 */
#include "platform/scene/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace gn {
namespace {

constexpr const char* kTickKey = "particles";

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return makeAutoreleased<ParticleSystem>(&ParticleSystem::initWithFile, plistFile);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const std::string text = FileUtils::shared().getStringFromFile(plistFile);
    if (text.empty() && TextureCache::shared().missingImagePolicy() == MissingImagePolicy::Placeholder) {
        // A run without the game's art: an effect that runs until stopped, like a looping one.
        engineLog("ParticleSystem: missing file %s, using a stand-in", plistFile.c_str());
        file_ = plistFile;
        setAnchorPoint({0.5f, 0.5f});
        return true;
    }
    pugi::xml_document document;
    if (text.empty() || !document.load_buffer(text.data(), text.size())) {
        engineLog("ParticleSystem: cannot read %s", plistFile.c_str());
        return false;
    }
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        engineLog("ParticleSystem: %s is not a property list", plistFile.c_str());
        return false;
    }
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // A property list stores a value as the element right after its key, so a duration key
        // followed by a real of 2.5 gives 2.5. Without the key the default of -1 stays, and text
        // that is no number reads as 0, which ends the effect on its first tick.
        if (std::string(key.text().get()) == "duration") {
            duration_ = std::strtof(key.next_sibling().text().get(), nullptr);
        }
    }
    file_ = plistFile;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleTick([this](float dt) { tick(dt); }, kTickKey);
}

// Leaves the duration alone, so a finished effect runs for the same time again.
void ParticleSystem::resetSystem() {
    elapsed_ = 0.0f;
    active_ = true;
}

void ParticleSystem::tick(float dt) {
    if (!active_ || duration_ < 0) return;
    elapsed_ += dt;
    // The allowance absorbs rounding: steps adding up to 0.999995 finish a one-second effect now,
    // not a tick later.
    if (elapsed_ + 1e-5f < duration_) return;
    active_ = false;
    // Stays last because removal may drop the final reference to this node.
    if (autoRemove_) removeFromParentAndCleanup(true);
}

}  // namespace gn
