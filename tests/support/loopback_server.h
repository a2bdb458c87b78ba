// A real HTTP server on a free loopback port, which remembers what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace korvanth {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    std::string address() const;
    /// A path without a reply of its own is answered with "ok".
    void reply(const std::string& path, std::string text, int status = 200);
    /// Sends the client on to `location`.
    void redirect(const std::string& path, const std::string& location);
    /// From now on, requests are taken in and left unanswered.
    void fallSilent();

    /// Path and query of each request, as they came over the wire.
    std::vector<std::string> requests() const;
    /// The same, once `count` have arrived or some seconds have passed.
    std::vector<std::string> awaitRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace korvanth
