/*
 * Resolves the outside address a screen needs and hands it to the browser or a video view.
 * Constant tables pair settings keys with defaults; the lookup functions only index them, and
 * addressOf asks the settings store at each use, so no resolved address is kept here. openPage
 * runs the whole path for a WebPage, while loadPage starts from an entry its caller has already
 * looked up, so the caller must deal with a null video lookup first.
 */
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
// Ties the table's length to the last enumerator, since pageAddress indexes without a check. It
// proves the count, not the order: two swapped rows would still compile and open each other's
// page.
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
// The servants with a card in the shop, slots 1 to 14.
constexpr int kVideoServants = 14;
constexpr std::array<std::array<PageAddress, kVideoLanguages>, kVideoServants> kServantVideos{{
    {{{"servantVideo1En", ""}, {"servantVideo1Ko", ""}, {"servantVideo1Ja", ""}}},
    {{{"servantVideo2En", ""}, {"servantVideo2Ko", ""}, {"servantVideo2Ja", ""}}},
    {{{"servantVideo3En", ""}, {"servantVideo3Ko", ""}, {"servantVideo3Ja", ""}}},
    {{{"servantVideo4En", ""}, {"servantVideo4Ko", ""}, {"servantVideo4Ja", ""}}},
    {{{"servantVideo5En", ""}, {"servantVideo5Ko", ""}, {"servantVideo5Ja", ""}}},
    {{{"servantVideo6En", ""}, {"servantVideo6Ko", ""}, {"servantVideo6Ja", ""}}},
    {{{"servantVideo7En", ""}, {"servantVideo7Ko", ""}, {"servantVideo7Ja", ""}}},
    {{{"servantVideo8En", ""}, {"servantVideo8Ko", ""}, {"servantVideo8Ja", ""}}},
    {{{"servantVideo9En", ""}, {"servantVideo9Ko", ""}, {"servantVideo9Ja", ""}}},
    {{{"servantVideo10En", ""}, {"servantVideo10Ko", ""}, {"servantVideo10Ja", ""}}},
    {{{"servantVideo11En", ""}, {"servantVideo11Ko", ""}, {"servantVideo11Ja", ""}}},
    {{{"servantVideo12En", ""}, {"servantVideo12Ko", ""}, {"servantVideo12Ja", ""}}},
    {{{"servantVideo13En", ""}, {"servantVideo13Ko", ""}, {"servantVideo13Ja", ""}}},
    {{{"servantVideo14En", ""}, {"servantVideo14Ko", ""}, {"servantVideo14Ja", ""}}},
}};
// clang-format on

void logEmpty(const PageAddress& address) {
    // The key is a string_view, which need not end in a null character, so its length goes along
    // as the precision, which printf-style formats take as an int.
    gn::engineLog("Outside pages: no address is set under %.*s", static_cast<int>(address.key.size()),
                  address.key.data());
}

}  // namespace

// The enumerator's value is the row: StorePage is 4 and picks the fifth entry. The reference is to
// static data and stays valid.
const PageAddress& pageAddress(WebPage page) {
    return kPages[static_cast<std::size_t>(page)];
}

const PageAddress* heroVideoAddress(int hero, int languageCode) {
    // Tested before the casts below, where a negative int would become a huge index.
    if (hero < 0 || hero >= kVideoHeroes || languageCode < 1 || languageCode > kVideoLanguages)
        return nullptr;
    // Heroes count from 0 but languages from 1, so only the language is shifted: hero 2 with code
    // 3 reads row 2, column 2, "heroVideo3Ja".
    return &kHeroVideos[static_cast<std::size_t>(hero)][static_cast<std::size_t>(languageCode - 1)];
}

const PageAddress* servantVideoAddress(int slot, int languageCode) {
    if (slot < 1 || slot > kVideoServants || languageCode < 1 || languageCode > kVideoLanguages)
        return nullptr;
    // Slots count from 1 as well, so both are shifted: slot 14 with code 1 reads row 13, column 0,
    // "servantVideo14En".
    return &kServantVideos[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(languageCode - 1)];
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
