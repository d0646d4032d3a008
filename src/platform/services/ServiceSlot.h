// The shape shared by the service accessors: one installed implementation per service, made
// on first use from the service's default when nothing was installed. Engine thread only.
//
//   ServiceSlot<Sharing>& slot() {
//       static ServiceSlot<Sharing> service([] { return std::make_unique<LogSharing>(); });
//       return service;
//   }
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace gn {

template <typename Service>
class ServiceSlot {
public:
    using Maker = std::function<std::unique_ptr<Service>()>;

    explicit ServiceSlot(Maker makeDefault) : makeDefault_(std::move(makeDefault)) {}

    Service& get() {
        if (!current_) current_ = makeDefault_();
        return *current_;
    }
    // Returns the previous implementation (null when none was made yet); null reverts to the default.
    std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        return std::exchange(current_, std::move(service));
    }

private:
    Maker makeDefault_;
    std::unique_ptr<Service> current_;
};

}  // namespace gn
