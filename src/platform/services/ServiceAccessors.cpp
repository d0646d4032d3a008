// Every outside service's accessor and installer, in one table: the service, what an accessor
// gives when nothing was installed (the desktop's own service, never a test's fake), and the two
// names the game and the hosts call.
#include "platform/resources/FileUtils.h"
#include "platform/services/Analytics.h"
#include "platform/services/DesktopGameServices.h"
#include "platform/services/DesktopPurchases.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/DesktopVideoAds.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Purchases.h"
#include "platform/services/Random.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/Sharing.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/VideoAds.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

// The default game services keep their file in the game's writable folder.
struct WritableFolderGameServices {
    static std::unique_ptr<GameServices> make() {
        return std::make_unique<DesktopGameServices>(FileUtils::shared().writablePath());
    }
};

}  // namespace

// `Service& accessor()` and `std::unique_ptr<Service> installer(std::unique_ptr<Service>)` over
// the service's one slot.
#define GN_SERVICE_ACCESSORS(Service, Default, accessor, installer)        \
    Service& accessor() {                                                  \
        return ServiceSlot<Service, Default>::get();                       \
    }                                                                      \
    std::unique_ptr<Service> installer(std::unique_ptr<Service> service) { \
        return ServiceSlot<Service, Default>::install(std::move(service)); \
    }

GN_SERVICE_ACCESSORS(Analytics, LogAnalytics, analytics, installAnalytics)
GN_SERVICE_ACCESSORS(Device, SystemDevice, device, installDevice)
GN_SERVICE_ACCESSORS(GameServices, WritableFolderGameServices, gameServices, installGameServices)
GN_SERVICE_ACCESSORS(LocalNotifications, LogNotifications, localNotifications, installLocalNotifications)
GN_SERVICE_ACCESSORS(Purchases, DesktopPurchases, purchases, installPurchases)
GN_SERVICE_ACCESSORS(Random, StandardRandom, random, installRandom)
GN_SERVICE_ACCESSORS(Sharing, LogSharing, sharing, installSharing)
GN_SERVICE_ACCESSORS(UrlOpener, DesktopUrlOpener, urlOpener, installUrlOpener)
GN_SERVICE_ACCESSORS(VideoAds, DesktopVideoAds, videoAds, installVideoAds)

#undef GN_SERVICE_ACCESSORS

}  // namespace gn
