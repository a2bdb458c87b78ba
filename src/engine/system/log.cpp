#include "engine/system/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace korvanth {
namespace {

// Recursive, because a listener may write lines of its own.
std::recursive_mutex logMutex;
std::vector<const Log::Subscription*> subscriptions;
std::atomic<bool> forcedOn = false;

} // namespace

Log::Subscription::Subscription(Listener listener) : listener_(std::move(listener)) {
    const std::scoped_lock lock(logMutex);
    subscriptions.push_back(this);
}

Log::Subscription::~Subscription() {
    const std::scoped_lock lock(logMutex);
    std::erase(subscriptions, this);
}

void Log::setEnabled(bool enabled) {
    enabled_ = enabled || forcedOn;
}

void Log::setForced(bool forced) {
    forcedOn = forced;
    enabled_ = forced;
}

void Log::write(LogType type, const std::string& text, const std::string& origin) {
    const std::scoped_lock lock(logMutex);
    const char* label = type == LogType::Log ? "" : type == LogType::Warning ? "warning: " : "error: ";
    fmt::print(stderr, "{}{}{}\n", label, text, origin.empty() ? "" : " (in " + origin + ")");
    for (std::size_t i = 0; i < subscriptions.size(); ++i)
        subscriptions[i]->listener_(text, origin, type);
}

std::string toText(float value) {
    return fmt::format("{:.7g}", value);
}

std::string toText(Vec2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string toText(Vec3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string toText(Vec2i value) {
    return fmt::format("({}, {})", value.x, value.y);
}

std::string toText(const Bounds& value) {
    return fmt::format("{} to {}", value.min, value.max);
}

std::string toText(const Color& value) {
    return fmt::format("({:.3g}, {:.3g}, {:.3g}, {:.3g})", value.r, value.g, value.b, value.a);
}

} // namespace korvanth
