// The shape shared by the service accessors: one installed implementation per service, made
// on first use from a default when nothing was installed. Engine thread only.
#pragma once

#include <memory>
#include <utility>

namespace gn {

template <typename Service, typename Default>
class ServiceSlot {
public:
    Service& get() {
        if (!current_) current_ = std::make_unique<Default>();
        return *current_;
    }
    // Returns the previous implementation (null when none was made yet); null reverts to the default.
    std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        return std::exchange(current_, std::move(service));
    }

private:
    std::unique_ptr<Service> current_;
};

}  // namespace gn
