// Social sharing of a post: its name, link, description, caption and picture (the game passes
// three texts and leaves caption and picture empty).
#pragma once

#include <memory>
#include <string>

namespace gn {

struct ShareContent {
    std::string name;
    std::string link;
    std::string description;
    std::string caption;
    std::string picture;
    bool operator==(const ShareContent&) const = default;
};

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual void share(const ShareContent& content) = 0;
};

Sharing& sharing();
std::unique_ptr<Sharing> installSharing(std::unique_ptr<Sharing> service);

// The desktop sharing: one log line per share.
class LogSharing final : public Sharing {
public:
    void share(const ShareContent& content) override;
};

}  // namespace gn
