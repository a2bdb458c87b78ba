// GET requests that never hold up a frame. A routine sends one and looks at it until it is done:
//
//     const HttpRequest request = Http::get(address);
//     while (!request.done())
//         co_await nextFrame();
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvanth {

/// A request on its way, and later its outcome. Dropping the handle does not call the request back, so a report
/// outlives the object that sent it.
class HttpRequest {
public:
    bool done() const { return outcome_->done; }
    /// Done, and answered with a status below 400.
    bool ok() const { return done() && error().empty(); }
    /// The body of the reply, also that of an error page; empty until the request is done.
    const std::string& text() const { return outcome_->text; }
    /// What went wrong, or nothing.
    const std::string& error() const { return outcome_->error; }

private:
    friend class HttpClient;
    struct Outcome {
        bool done = false;
        std::string text;
        std::string error;
    };

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

/// The requests that are under way.
class HttpClient {
public:
    /// A longer reply fails its request.
    static constexpr std::size_t maxReplyBytes = 1 << 20;

    HttpClient();
    /// Gives requests that have not left yet a moment to do so, and waits for no reply.
    ~HttpClient();

    /// Never throws: a bad address, or one that is neither http nor https, gives a request that fails. Bytes that
    /// cannot stand in an address (spaces, UTF-8, control characters, "#") are escaped on the way out.
    HttpRequest get(std::string_view address);
    /// Moves every request on as far as it goes without waiting.
    void poll();
    bool busy() const;

private:
    struct Transfer;
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

/// The current world's client, which is polled once a frame.
struct Http {
    static HttpRequest get(std::string_view address);
    /// Whether any request is still under way.
    static bool busy();
};

/// The form encoding of a query value: a space is "+", and every byte but letters, digits and "-_.*" is "%XX".
std::string urlEscape(std::string_view text);

} // namespace korvanth
