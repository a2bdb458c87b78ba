#include "platform/global_exception_manager.h"

#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "engine/system/text.h"
#include "platform/help_server.h"

namespace korvanth {
namespace {

/// Files of the persistent folder are named from there: its path holds the player's name.
std::string withoutPersistentFolder(const std::string& text, const std::string& folder) {
    return replaceAll(replaceAll(text, folder + "/", ""), folder, ".");
}

} // namespace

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
    std::vector<Report> reports;
    {
        const std::scoped_lock lock(mutex_);
        reports.swap(unsent_);
    }
    if (reports.empty())
        return;
    // Not made here: where it cannot be, each report of that would fail and be reported in turn.
    const std::string folder = Application::persistentPath();
    for (const auto& [logText, stackTrace] : reports)
        startRoutine(
            Util::callApi(fmt::format("/error?t1={}&t2={}", urlEscape(withoutPersistentFolder(logText, folder)),
                                      urlEscape(withoutPersistentFolder(stackTrace, folder)))));
}

void GlobalExceptionManager::handleException(const std::string& logText, const std::string& stackTrace,
                                             LogType logType) {
    if (logType != LogType::Error && logType != LogType::Exception)
        return;
    const std::scoped_lock lock(mutex_);
    unsent_.push_back({logText, stackTrace});
}

} // namespace korvanth
