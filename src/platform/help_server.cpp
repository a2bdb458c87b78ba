/*
 * Turns reports into GET requests and logs how each one ended. `callApi` builds the query from its
 * parameters, packing it on demand, and is silenced by the running level's network switch;
 * `initApi` writes out its own query and skips that check. Both then wait in `request`, which
 * looks once a frame whether the reply is there.
 */
#include "platform/help_server.h"

#include "core/running_level.h"
#include "engine/system/application.h"
#include "engine/system/cipher.h"
#include "engine/system/http.h"
#include "engine/system/log.h"
#include "engine/system/text.h"

#include <algorithm>

namespace korvanth {

// A repeated key keeps its place and takes the new value: with level=3 and mode=easy, setting
// level to 4 gives level=4, then mode=easy.
void ApiParameters::set(std::string key, std::string value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end())
        entries_.emplace_back(std::move(key), std::move(value));
    else
        found->second = std::move(value);
}

namespace Util {
namespace {

// The device id comes first, as in "?id=X&level=3&mode=easy". Only values are encoded here, so a
// key must already be plain query text. Packing takes the whole query, its question mark included,
// and sends it as the single parameter `d`.
std::string queryFor(const ApiParameters& parameters, bool compress) {
    std::string query = "?id=" + DeviceInfo::id();
    for (const auto& [key, value] : parameters.entries())
        query += fmt::format("&{}={}", key, urlEscape(value));
    return compress ? "?d=" + Compress(query) : query;
}

/// Its log lines are plain ones even for a failure, or the error reporter would report its own reports.
Routine request(std::string pathAndQuery, std::string name) {
    const HttpRequest reply = Http::get(Application::serverAddress() + pathAndQuery);
    while (!reply.done())
        co_await nextFrame();
    if (reply.ok())
        Log::info("{} return {}", name, reply.text());
    else
        Log::info("Error: {}", reply.error());
}

} // namespace

Routine callApi(std::string api, std::optional<ApiParameters> paramMap, bool compress, std::function<void()> callback) {
    // Outside a level there is no switch to ask, and the report is sent.
    if (RunningLevel::current && !RunningLevel::current->networkingEnabled)
        co_return;
    // An empty parameter set is not the same as none: it still adds the device id.
    const std::string pathAndQuery = paramMap ? api + queryFor(*paramMap, compress) : api;
    Log::info("call api {}", api);
    co_await request(pathAndQuery, api);
    if (callback)
        callback();
}

Routine heartbeat(ApiParameters paramMap) {
    return callApi("/heartbeat", std::move(paramMap));
}

Routine initApi(std::string platform) {
    // The log gets this short name, not the path with the device's details.
    const std::string name = "initApi";
    const std::string pathAndQuery =
        fmt::format("/init?platform={}&id={}&dm={}&dn={}&dt={}&os={}&package={}&v={}", urlEscape(platform),
                    urlEscape(DeviceInfo::id()), urlEscape(DeviceInfo::model()), urlEscape(DeviceInfo::name()),
                    urlEscape(toText(DeviceInfo::type())), urlEscape(DeviceInfo::operatingSystem()),
                    urlEscape(Application::identifier()), urlEscape(Application::version()));
    Log::info("{}", name);
    co_await request(pathAndQuery, name);
}

std::string Compress(std::string_view text) {
    std::string packed = cipher::toBase64(CompressBytes(text));
    Log::info("compression size: {} -> {}", utf8Length(text), packed.size());
    return packed;
}

std::string CompressBytes(std::string_view bytes) {
    std::string packed;
    // The length is that of the unpacked bytes: 300 is 0x012C and gives 2C 01 00 00. Bits above
    // the lowest 32 are dropped.
    for (const int shift : {0, 8, 16, 24})
        packed += static_cast<char>(bytes.size() >> shift & 0xff);
    return packed + cipher::gzip(bytes);
}

} // namespace Util
} // namespace korvanth
