/*
 * Shares a post by logging its name, link and description; caption and picture are ignored.
 */
#include "platform/services/Sharing.h"

#include "platform/base/Log.h"

#include <memory>
#include <utility>

namespace gn {
void LogSharing::share(const ShareContent& content) {
    engineLog("share: %s <%s> %s", content.name.c_str(), content.link.c_str(), content.description.c_str());
}

}  // namespace gn
