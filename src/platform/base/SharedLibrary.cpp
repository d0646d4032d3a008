#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>
#include <utility>

namespace gn {
namespace {

std::string loaderError() {
    const char* text = ::dlerror();
    return text ? text : "unknown reason";
}

}  // namespace

SharedLibrary::SharedLibrary(std::string fileName) : fileName_(std::move(fileName)) {
    // Bound at once, so a missing function shows here and not mid-request; its symbols are its
    // own, so they never stand in for another library's.
    handle_ = ::dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = loaderError();
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* found = ::dlsym(handle_, name);
    if (!found) error_ = loaderError();
    return found;
}

}  // namespace gn
