// The outside pages the screens open in the browser or load into a video view. Each address is a
// plain settings key with its default in one table, so a build or a player's settings give
// them; an empty address opens or loads nothing and says so in one log line.
#pragma once

#include <string>
#include <string_view>

namespace gn {
class WebView;
}

namespace gravenook {

enum class WebPage {
    Community,     // the news button
    SocialPage,    // the maker's social page, from the help page
    HomePage,      // the maker's home page, from the help page
    VideoStop,     // the blank page that stops a hero's or a servant's video
    StorePage,     // the game's own store page (the review request)
    PromotedApp1,  // the store pages of the two promoted apps (free rewards)
    PromotedApp2,
};

struct PageAddress {
    std::string_view key;
    std::string_view fallback;
};

// The key and default of a page.
[[nodiscard]] const PageAddress& pageAddress(WebPage page);
// The key and default of the video page of hero index `hero` (0 to 5) for the text language
// code `languageCode` (1 English, 2 Korean, 3 Japanese); null for any other hero or code.
[[nodiscard]] const PageAddress* heroVideoAddress(int hero, int languageCode);

// The same for the video page of servant slot `slot` (1 to 14, the servants with a shop card).
[[nodiscard]] const PageAddress* servantVideoAddress(int slot, int languageCode);

// The address as the settings store holds it, else its default.
[[nodiscard]] std::string addressOf(const PageAddress& address);

// Hands the page's address to the device's browser; an empty one is only logged.
void openPage(WebPage page);
// Loads the address into the view; an empty one (or no view) is only logged.
void loadPage(gn::WebView* view, const PageAddress& address);

}  // namespace gravenook
