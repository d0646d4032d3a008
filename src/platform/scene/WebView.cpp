#include "platform/scene/WebView.h"

#include "platform/base/Log.h"

namespace gn {

WebView* WebView::create(Size size) {
    return makeAutoreleased<WebView>(&WebView::initWithSize, size);
}

bool WebView::initWithSize(Size size) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    return true;
}

bool WebView::loadURL(const std::string& url) {
    // Pages come from the network only: a file: or javascript: address could reach the device.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        engineLog("WebView: refused to load a non-web address");
        return false;
    }
    url_ = url;
    ++loads_;
    engineLog("WebView: loads %s", url_.c_str());
    return true;
}

}  // namespace gn
