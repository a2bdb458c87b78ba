#include "engine/system/http.h"

#include "engine/scene/world.h"
#include "engine/system/shared_library.h"
#include "engine/system/text.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <list>
#include <vector>

namespace korvanth {
namespace {

/// Loaded with the first client or address, from any thread.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_url) url = library.function<decltype(::curl_url)>("curl_url");
    decltype(&curl_url_cleanup) urlCleanup = library.function<decltype(::curl_url_cleanup)>("curl_url_cleanup");
    decltype(&curl_url_set) urlSet = library.function<decltype(::curl_url_set)>("curl_url_set");
    decltype(&curl_url_get) urlGet = library.function<decltype(::curl_url_get)>("curl_url_get");
    decltype(&curl_free) free = library.function<decltype(::curl_free)>("curl_free");
    decltype(&curl_easy_setopt) easySetopt = library.function<decltype(::curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_multi_add_handle) multiAddHandle =
        library.function<decltype(::curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        library.function<decltype(::curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_easy_cleanup) easyCleanup = library.function<decltype(::curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = library.function<decltype(::curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = library.function<decltype(::curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_init) easyInit = library.function<decltype(::curl_easy_init)>("curl_easy_init");
    decltype(&curl_multi_init) multiInit = library.function<decltype(::curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = library.function<decltype(::curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_global_init) globalInit = library.function<decltype(::curl_global_init)>("curl_global_init");
    decltype(&curl_multi_poll) multiPoll = library.function<decltype(::curl_multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_perform) multiPerform = library.function<decltype(::curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead =
        library.function<decltype(::curl_multi_info_read)>("curl_multi_info_read");
};

const Curl& curl() {
    static const Curl loaded;
    return loaded;
}

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;
constexpr long firstErrorStatus = 400;
/// A server that never answers would otherwise collect a socket for every report, until no file could be opened.
constexpr std::size_t maxTransfers = 128;
/// How long quitting may take for the sake of reports that have not left yet.
constexpr std::chrono::milliseconds partingTime{150};

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string percentForm(char c) {
    return fmt::format("%{:02X}", static_cast<unsigned char>(c));
}

std::string sendableForm(std::string_view address) {
    std::string result;
    for (const char c : address) {
        if (c > ' ' && c <= '~' && c != '#')
            result += c;
        else
            result += percentForm(c);
    }
    return result;
}

/// The parts of an address, empty where it has none or is no address.
std::vector<std::string> partsOf(const std::string& address, std::initializer_list<CURLUPart> parts) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl().url(), curl().urlCleanup);
    std::vector<std::string> found;
    const bool parsed = curl().urlSet(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    for (const CURLUPart part : parts) {
        char* text = nullptr;
        if (parsed && curl().urlGet(url.get(), part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            found.push_back(toLower(text));
            curl().free(text);
        } else {
            found.emplace_back();
        }
    }
    return found;
}

bool isLoopback(const std::string& address) {
    const std::string host = partsOf(address, {CURLUPART_HOST}).front();
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

/// A redirect is followed only where the first address leads anyway: to the same scheme, host and port. So no reply
/// sends a report to another server, nor from https down to http.
bool isSameOrigin(const std::string& from, const std::string& to) {
    const auto origin = [](const std::string& address) {
        return partsOf(address, {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT});
    };
    const std::vector<std::string> first = origin(from);
    return !first.front().empty() && first == origin(to);
}

struct HttpService : Service {
    void beginFrame() override { client.poll(); }

    HttpClient client;
};

} // namespace

struct HttpClient::Transfer {
    Transfer(CURLM* owner, const std::string& first) : multi(owner), address(first) {
        curl().easySetopt(easy, CURLOPT_URL, address.c_str());
        curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, ending a transfer waits for a name look-up that hangs.
        curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
        if (isLoopback(address))
            curl().easySetopt(easy, CURLOPT_PROXY, "");
        curl().multiAddHandle(multi, easy);
    }

    ~Transfer() {
        curl().multiRemoveHandle(multi, easy);
        curl().easyCleanup(easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        if (body.size() + count > maxReplyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    long info(CURLINFO which) const {
        long value = 0;
        curl().easyGetinfo(easy, which, &value);
        return value;
    }

    bool hasLeft() const { return info(CURLINFO_REQUEST_SIZE) > 0; }

    void fail(std::string reason) { *request.outcome_ = {.done = true, .error = std::move(reason)}; }

    /// Whether the transfer goes on at the address that its reply redirects it to.
    bool redirected(CURLcode result) {
        const char* next = nullptr;
        if (result != CURLE_OK || curl().easyGetinfo(easy, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next)
            return false;
        const std::string target = next;
        if (redirects == maxRedirects || !isSameOrigin(address, target)) {
            fail(fmt::format("Refused to follow the server to {}", target));
            return false;
        }
        ++redirects;
        address = target;
        body.clear();
        curl().multiRemoveHandle(multi, easy);
        curl().easySetopt(easy, CURLOPT_URL, address.c_str());
        curl().multiAddHandle(multi, easy);
        return true;
    }

    void finish(CURLcode result) {
        if (request.done())
            return;
        if (result != CURLE_OK)
            return fail(result == CURLE_WRITE_ERROR ? "The reply is too long" : curl().easyStrerror(result));
        const long status = info(CURLINFO_RESPONSE_CODE);
        *request.outcome_ = {true, std::move(body), status < firstErrorStatus ? "" : fmt::format("HTTP {}", status)};
    }

    CURLM* const multi;
    CURL* const easy = curl().easyInit();
    std::string address;
    long redirects = 0;
    std::string body;
    HttpRequest request;
};

struct HttpClient::Transfers {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl().multiInit(), curl().multiCleanup};
    /// Oldest first.
    std::list<Transfer> running;
};

HttpClient::HttpClient() {
    [[maybe_unused]] static const CURLcode started = curl().globalInit(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() {
    constexpr int pauseMilliseconds = 5;
    const auto deadline = std::chrono::steady_clock::now() + partingTime;
    while (!std::ranges::all_of(transfers_->running, &Transfer::hasLeft) &&
           std::chrono::steady_clock::now() < deadline) {
        curl().multiPoll(transfers_->multi.get(), nullptr, 0, pauseMilliseconds, nullptr);
        poll();
    }
    for (Transfer& transfer : transfers_->running)
        transfer.fail("The request was abandoned");
}

HttpRequest HttpClient::get(std::string_view address) {
    std::list<Transfer>& running = transfers_->running;
    if (running.size() == maxTransfers) {
        running.front().fail("Too many requests are waiting for the server");
        running.pop_front();
    }
    return running.emplace_back(transfers_->multi.get(), sendableForm(address)).request;
}

void HttpClient::poll() {
    std::list<Transfer>& running = transfers_->running;
    if (running.empty())
        return;
    int remaining = 0;
    curl().multiPerform(transfers_->multi.get(), &remaining);
    while (const CURLMsg* ended = curl().multiInfoRead(transfers_->multi.get(), &remaining)) {
        const auto transfer = std::ranges::find(running, ended->easy_handle, &Transfer::easy);
        const CURLcode result = ended->data.result;
        if (transfer->redirected(result))
            continue;
        transfer->finish(result);
        running.erase(transfer);
    }
}

bool HttpClient::busy() const {
    return !transfers_->running.empty();
}

HttpRequest Http::get(std::string_view address) {
    return World::current().service<HttpService>().client.get(address);
}

bool Http::busy() {
    return World::current().service<HttpService>().client.busy();
}

std::string urlEscape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (isLetterOrDigit(c) || contains("-_.*", {&c, 1}))
            result += c;
        else
            result += c == ' ' ? "+" : percentForm(c);
    }
    return result;
}

} // namespace korvanth
