// An embedded web page. The page itself belongs to the host; this node keeps what the game
// asked for (its size, the URL, whether it is shown) for the host to show.
#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace gn {

class WebView : public Node {
public:
    static WebView* create(Size size = {});

    // Only http and https addresses are loaded; anything else is refused (false, logged).
    bool loadURL(const std::string& url);
    const std::string& getURL() const { return url_; }
    int loadCount() const { return loads_; }

protected:
    bool initWithSize(Size size);

private:
    std::string url_;
    int loads_ = 0;
};

}  // namespace gn
