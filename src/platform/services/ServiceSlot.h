// The slot behind each service accessor: one installed implementation per service, made on
// first use from the service's default when nothing was installed. Engine thread only. The
// accessors themselves are one table, ServiceAccessors.cpp.
//
// The default is made by its static make() when it has one, else by its default constructor.
#pragma once

#include <memory>
#include <utility>

namespace gn {

template <typename Service, typename Default>
class ServiceSlot {
public:
    static Service& get() {
        std::unique_ptr<Service>& current = slot();
        if (!current) current = makeDefault();
        return *current;
    }
    // Returns the previous implementation (null when none was made yet); null reverts to the default.
    static std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        return std::exchange(slot(), std::move(service));
    }

private:
    static std::unique_ptr<Service> makeDefault() {
        if constexpr (requires { Default::make(); }) {
            return Default::make();
        } else {
            return std::make_unique<Default>();
        }
    }
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> current;
        return current;
    }
};

}  // namespace gn
