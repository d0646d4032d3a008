// What each service accessor gives when nothing was installed: the desktop's own service (the
// logging, local-file or local-store one), never a test's recording fake.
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
#include "platform/services/Sharing.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/VideoAds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace gn {
namespace {

// Takes the installed service out, checks the default's type, puts the service back.
template <typename Expected, typename Service>
void expectDefault(std::unique_ptr<Service> (*install)(std::unique_ptr<Service>), Service& (*get)()) {
    auto previous = install(nullptr);
    EXPECT_NE(dynamic_cast<Expected*>(&get()), nullptr) << typeid(Expected).name();
    install(std::move(previous));
}

TEST(ServiceDefaults, EveryAccessorDefaultsToTheDesktopService) {
    gn::testing::TempFolder folder;  // the default game services keep their file here
    FileUtils::shared().setWritablePath(folder.path());

    expectDefault<LogAnalytics>(&installAnalytics, &analytics);
    expectDefault<LogSharing>(&installSharing, &sharing);
    expectDefault<LogNotifications>(&installLocalNotifications, &localNotifications);
    expectDefault<DesktopPurchases>(&installPurchases, &purchases);
    expectDefault<DesktopVideoAds>(&installVideoAds, &videoAds);
    expectDefault<DesktopGameServices>(&installGameServices, &gameServices);
    expectDefault<DesktopUrlOpener>(&installUrlOpener, &urlOpener);
    expectDefault<SystemDevice>(&installDevice, &device);
    expectDefault<StandardRandom>(&installRandom, &random);

    FileUtils::shared().setWritablePath({});
}

}  // namespace
}  // namespace gn
