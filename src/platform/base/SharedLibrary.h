// A shared library opened while the program runs rather than when it starts, so a run that
// never needs it (no request sent, no sound played) never pays for loading it and everything it
// depends on. Once opened it stays loaded until the process ends: the libraries opened this way
// start threads and register handlers that must not outlive their code.
#pragma once

#include <memory>
#include <string>

namespace gn {

class SharedLibrary {
public:
    // Opens the library by its file name as the system's loader finds it ("libcurl.so.4").
    explicit SharedLibrary(std::string fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& fileName() const { return fileName_; }
    // Why the library or the last function asked for could not be had, as the loader says it.
    const std::string& error() const { return error_; }

    // Points `function` at the library's function `name`; false (and error() set) when the
    // library has none of that name.
    template <typename F>
    bool bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    std::string fileName_;
    void* handle_ = nullptr;
    std::string error_;
};

// A library's functions as a struct of pointers, filled by `bindAll`; null, with `error` set,
// when the library or one of its functions cannot be had.
template <typename Functions>
std::unique_ptr<const Functions> loadFunctions(const std::string& fileName, std::string& error,
                                               bool (*bindAll)(SharedLibrary& library,
                                                               Functions& functions)) {
    SharedLibrary library(fileName);
    auto functions = std::make_unique<Functions>();
    if (library.loaded() && bindAll(library, *functions)) return functions;
    error = library.error();
    return nullptr;
}

}  // namespace gn

// For a list of a library's functions written as `LIST(X, prefix)` calling `X(prefix, name)`
// for each: GN_LIBRARY_FUNCTION declares the member `name` typed like the library's
// `prefix##name`, and GN_BIND_LIBRARY_FUNCTION binds it, in a bindAll written as
// `return true LIST(GN_BIND_LIBRARY_FUNCTION, prefix);` over its `library` and `functions`.
#define GN_LIBRARY_FUNCTION(prefix, name) decltype(&::prefix##name) name = nullptr;
#define GN_BIND_LIBRARY_FUNCTION(prefix, name) &&library.bind(functions.name, #prefix #name)
