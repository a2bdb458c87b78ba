#include "platform/global_exception_manager.h"

#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "engine/system/text.h"
#include "platform/help_server.h"

#include <cctype>

namespace korvanth {
namespace {

/// Whether a character after a path continues its last name. A full stop is taken to end the sentence instead, so
/// that the folder is never named when in doubt.
bool continuesName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

/// Files of the persistent folder are named from there: its path holds the player's name. Only the folder itself is
/// named so, not a longer folder that begins with its path, nor the letters of a short folder within other words.
std::string withoutPersistentFolder(const std::string& text, const std::string& folder) {
    if (folder.empty())
        return text;
    std::string shown;
    std::size_t done = 0;
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
        const std::size_t end = at + folder.size();
        const bool joinedBefore = at > 0 && (continuesName(text[at - 1]) || text[at - 1] == '.');
        const bool joinedAfter = end < text.size() && continuesName(text[end]);
        if (at < done || joinedBefore || joinedAfter)
            continue;
        const bool withFile = end < text.size() && text[end] == '/';
        shown.append(text, done, at - done).append(withFile ? "" : ".");
        done = end + (withFile ? 1 : 0);
    }
    return shown.append(text, done);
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
