#include "platform/global_exception_manager.h"

#include "engine/scene/object.h"
#include "engine/system/http.h"
#include "platform/help_server.h"

namespace korvanth {

void GlobalExceptionManager::onCreate() {
    if (first_) {
        object().destroy();
        return;
    }
    first_ = this;
    object().keepAcrossScenes();
    subscription_.emplace(std::bind_front(&GlobalExceptionManager::handleException, this));
}

void GlobalExceptionManager::lateUpdate() {
    std::vector<std::string> reports;
    {
        const std::scoped_lock lock(mutex_);
        reports.swap(unsent_);
    }
    for (std::string& report : reports)
        startRoutine(Util::callApi(std::move(report)));
}

void GlobalExceptionManager::handleException(const std::string& logText, const std::string& stackTrace,
                                             LogType logType) {
    if (logType != LogType::Error && logType != LogType::Exception)
        return;
    const std::scoped_lock lock(mutex_);
    unsent_.push_back(fmt::format("/error?t1={}&t2={}", urlEscape(logText), urlEscape(stackTrace)));
}

} // namespace korvanth
