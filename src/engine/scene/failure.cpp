#include "engine/scene/failure.h"

#include "engine/scene/ref.h"
#include "engine/system/log.h"

#include <stdexcept>

namespace korvanth {

void throwEmptyRef() {
    throw std::runtime_error("a reference is unset, or its target is gone");
}

void reportFailure(std::string_view origin) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::write(LogType::Exception, failure.what(), std::string(origin));
    } catch (...) {
        Log::write(LogType::Exception, "unknown failure", std::string(origin));
    }
}

} // namespace korvanth
