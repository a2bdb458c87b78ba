// Reports to the help server. They are sent and forgotten: nothing waits for one, and a failure is only logged.
//
//     const ApiParameters parameters{{"level", "3"}, {"mode", "easy"}};
//     startRoutine(Util::callApi("/levelFinished", parameters));
#pragma once

#include "engine/time/routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

/// The parameters of a report, in the order in which they were first set. Each value is sent in the form encoding, so
/// that a text from a save or a typed one cannot add a parameter of its own.
class ApiParameters {
public:
    using Entry = std::pair<std::string, std::string>;

    ApiParameters() = default;
    ApiParameters(std::initializer_list<Entry> entries) : entries_(entries) {}

    void set(std::string key, std::string value);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

namespace Util {

/// Without parameters the bare path is asked for, with no device id. The callback follows success and failure alike,
/// but not a report that the level's `networkingEnabled` has silenced.
Routine callApi(std::string api, std::optional<ApiParameters> paramMap = {}, bool compress = false,
                std::function<void()> callback = {});
Routine heartbeat(ApiParameters paramMap);
/// Registers the device, whatever `networkingEnabled` says. `platform` names the store that the build is for.
Routine initApi(std::string platform);

/// The Base64 text of `CompressBytes`.
std::string Compress(std::string_view text);
/// The length in four bytes, lowest first, followed by one gzip member.
std::string CompressBytes(std::string_view bytes);

} // namespace Util
} // namespace korvanth
