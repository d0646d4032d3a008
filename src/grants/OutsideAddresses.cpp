#include "grants/OutsideAddresses.h"

#include "platform/base/Log.h"
#include "platform/scene/WebView.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"

#include <array>
#include <cstddef>

namespace gravenook {
namespace {

// In WebPage order. Only the store page has an address of its own: the title's update
// button leads there too.
constexpr std::array kPages{
    PageAddress{"communityPageAddress", ""},
    PageAddress{"socialPageAddress", ""},
    PageAddress{"homePageAddress", ""},
    PageAddress{"videoStopPageAddress", ""},
    PageAddress{kStorePageKey, kStorePageDefault},
    PageAddress{"promotedApp1Address", ""},
    PageAddress{"promotedApp2Address", ""},
};
static_assert(kPages.size() == static_cast<std::size_t>(WebPage::PromotedApp2) + 1);

constexpr int kVideoHeroes = 6;
constexpr int kVideoLanguages = 3;  // by language code 1 to 3
// clang-format off
constexpr std::array<std::array<PageAddress, kVideoLanguages>, kVideoHeroes> kHeroVideos{{
    {{{"heroVideo1En", ""}, {"heroVideo1Ko", ""}, {"heroVideo1Ja", ""}}},
    {{{"heroVideo2En", ""}, {"heroVideo2Ko", ""}, {"heroVideo2Ja", ""}}},
    {{{"heroVideo3En", ""}, {"heroVideo3Ko", ""}, {"heroVideo3Ja", ""}}},
    {{{"heroVideo4En", ""}, {"heroVideo4Ko", ""}, {"heroVideo4Ja", ""}}},
    {{{"heroVideo5En", ""}, {"heroVideo5Ko", ""}, {"heroVideo5Ja", ""}}},
    {{{"heroVideo6En", ""}, {"heroVideo6Ko", ""}, {"heroVideo6Ja", ""}}},
}};
// clang-format on

void logEmpty(const PageAddress& address) {
    gn::engineLog("Lobby: no address is set under %.*s", static_cast<int>(address.key.size()),
                  address.key.data());
}

}  // namespace

const PageAddress& pageAddress(WebPage page) {
    return kPages[static_cast<std::size_t>(page)];
}

const PageAddress* heroVideoAddress(int hero, int languageCode) {
    if (hero < 0 || hero >= kVideoHeroes || languageCode < 1 || languageCode > kVideoLanguages)
        return nullptr;
    return &kHeroVideos[static_cast<std::size_t>(hero)][static_cast<std::size_t>(languageCode - 1)];
}

std::string addressOf(const PageAddress& address) {
    return gn::settings().getString(address.key, address.fallback);
}

void openPage(WebPage page) {
    const PageAddress& address = pageAddress(page);
    const std::string url = addressOf(address);
    if (url.empty()) {
        logEmpty(address);
        return;
    }
    (void)gn::urlOpener().open(url);  // the browser reports nothing back to the lobby
}

void loadPage(gn::WebView* view, const PageAddress& address) {
    const std::string url = addressOf(address);
    if (url.empty() || !view) {
        logEmpty(address);
        return;
    }
    (void)view->loadURL(url);  // a refused address is logged by the view
}

}  // namespace gravenook
