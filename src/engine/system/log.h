// The program's diagnostic log. One switch turns all of it on or off; listeners hear of errors either way.
// Every function here may be called from any thread.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

#include <fmt/core.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace korvanth {

enum class LogType { Log, Warning, Error, Exception };

class Log {
public:
    /// `origin` says where the line comes from: the hook or routine that failed, or nothing.
    using Listener = std::function<void(const std::string& text, const std::string& origin, LogType type)>;

    /// Hears every line that is written for as long as it exists, on the thread that writes the line.
    class Subscription {
    public:
        explicit Subscription(Listener listener);
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        friend class Log;
        Listener listener_;
    };

    static bool enabled() { return enabled_.load(std::memory_order_relaxed); }
    static void setEnabled(bool enabled);
    /// Keeps the log on whatever the game switches: the `--log` option.
    static void setForced(bool forced);

    /// While the log is off, a line costs no formatting.
    template <class... Args>
    static void info(fmt::format_string<const Args&...> pattern, const Args&... args) {
        if (enabled())
            write(LogType::Log, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void warning(fmt::format_string<const Args&...> pattern, const Args&... args) {
        if (enabled())
            write(LogType::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }
    /// An error reaches standard error and the listeners even while the log is off.
    template <class... Args>
    static void error(fmt::format_string<const Args&...> pattern, const Args&... args) {
        write(LogType::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    static void write(LogType type, const std::string& text, const std::string& origin = {});

private:
    static inline std::atomic<bool> enabled_ = false;
};

/// The short decimal form that players and reports see: 30 for 0.3f * 100, not 30.000002.
std::string toText(float value);
std::string toText(Vec2 value);
std::string toText(Vec3 value);
std::string toText(Vec2i value);
std::string toText(const Bounds& value);
std::string toText(const Color& value);

} // namespace korvanth

/// Lets every class with a `toText` function stand in a format pattern.
template <class T>
requires std::is_class_v<T> && requires(const T& value) {
    toText(value);
}
struct fmt::formatter<T, char> : fmt::formatter<fmt::string_view> {
    fmt::appender format(const T& value, fmt::format_context& context) const {
        const std::string text = toText(value);
        return fmt::format_to(context.out(), "{}", text);
    }
};
