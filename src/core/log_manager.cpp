/*
 * Hands `logEnabled` to the log at its start; the first one created becomes `Instance`, but each
 * that starts sets the switch.
 */
#include "core/log_manager.h"

#include "engine/scene/schema.h"

namespace korvanth {

void LogManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, logEnabled);
}

void LogManager::onCreate() {
    if (!Instance)
        Instance = this;
}

void LogManager::start() {
    Log::setEnabled(logEnabled);
}

} // namespace korvanth
