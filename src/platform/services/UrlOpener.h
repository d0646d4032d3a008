// Opening a web page (the store page, the maker's social page) outside the game.
#pragma once

#include <memory>
#include <string>

namespace gn {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the URL was refused or nothing could open it.
    virtual bool open(const std::string& url) = 0;
};

UrlOpener& urlOpener();
std::unique_ptr<UrlOpener> installUrlOpener(std::unique_ptr<UrlOpener> service);

// True for an absolute http or https URL with a host and no blanks or control characters:
// the only URLs handed to the desktop's opener.
bool isWebUrl(const std::string& url);

}  // namespace gn
