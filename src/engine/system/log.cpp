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

constexpr unsigned char firstPrintable = ' ';
constexpr unsigned char deleteCode = 0x7f;
/// UTF-8 writes the control codes U+0080 to U+009F as this byte and one up to 0x9F; a terminal may obey them too.
constexpr unsigned char controlLead = 0xc2;
constexpr unsigned char lastControlFollower = 0x9f;

/// A log line stays one line, and the bytes of a reply or an address cannot steer the terminal that shows it.
std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (code == '\n')
            shown += "\\n";
        else if (code == '\r')
            shown += "\\r";
        else if (code == '\t')
            shown += "\\t";
        else if (code < firstPrintable || code == deleteCode)
            shown += fmt::format("\\x{:02x}", code);
        else if (code == controlLead && next >= 0x80 && next <= lastControlFollower)
            shown += fmt::format("\\u{:04x}", next), ++i;
        else
            shown += text[i];
    }
    return shown;
}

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
    fmt::print(stderr, "{}{}{}\n", label, printable(text), origin.empty() ? "" : " (in " + printable(origin) + ")");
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
