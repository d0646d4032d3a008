// Opens web pages with the desktop's opener program (xdg-open), when it is installed. The URL
// is passed as one argument to the program, never through a shell, and only http and https
// URLs are passed at all.
#pragma once

#include "platform/services/UrlOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace gn {

class DesktopUrlOpener final : public UrlOpener {
public:
    // `program` is looked up in PATH unless it holds a '/'.
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    bool open(const std::string& url) override;

private:
    std::string findProgram() const;
    void reapFinished();

    std::string program_;
    std::vector<pid_t> children_;  // openers started and not reaped yet
};

}  // namespace gn
