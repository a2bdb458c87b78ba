// Sends every logged error and exception to the help server, for as long as the program runs.
#pragma once

#include "engine/scene/component.h"
#include "engine/system/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korvanth {

class GlobalExceptionManager : public Component {
public:
    void onCreate() override;
    void lateUpdate() override;

    /// Any thread may log, so this only notes the report; it leaves with the frame's late updates.
    void handleException(const std::string& logText, const std::string& stackTrace, LogType logType);

private:
    /// A scene that is entered again brings another one, which would double every report.
    static inline Ref<GlobalExceptionManager> first_;

    struct Report {
        std::string logText;
        std::string stackTrace;
    };

    std::mutex mutex_;
    std::vector<Report> unsent_;
    std::optional<Log::Subscription> subscription_;
};

} // namespace korvanth
