#include "engine/system/shared_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace korvanth {

SharedLibrary::SharedLibrary(std::string file)
    : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        throw std::runtime_error(fmt::format("cannot load the library {}: is its package installed?", file_));
}

void* SharedLibrary::address(const char* name) const {
    void* const found = dlsym(handle_, name);
    if (!found)
        throw std::runtime_error(fmt::format("the library {} has no function {}", file_, name));
    return found;
}

} // namespace korvanth
