/*
 * Answers HTTP requests on a thread of its own and keeps a list of them for the test. The handler
 * and the test's calls share the replies, the requests and the silent flag under one mutex. One
 * condition variable serves both sides: it wakes a test that waits for requests and a handler that
 * is held back by silence.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace korvanth {

struct LoopbackServer::State {
    // Records the request before it waits, so a test can see requests that get no answer. The list
    // keeps path and query, while the reply is looked up by path alone.
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        changed.notify_all();
        // Gives the mutex up while it waits, so the test can go on reading and changing the state.
        changed.wait(lock, [this] { return !silent; });
        const Reply& reply = replies.try_emplace(request.path, Reply{"ok"}).first->second;
        response.status = reply.status;
        response.set_content(reply.text, "text/plain");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    std::mutex mutex;
    std::condition_variable changed;
    struct Reply {
        std::string text;
        int status = 200;
        std::string location;
    };
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    bool silent = false;

    httplib::Server server;
    int port = 0;
    // Declared last and so destroyed first: it joins the thread before the server and the mutex
    // that the thread uses go away.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A connection that is kept alive would hold up the server's end.
    state_->server.set_keep_alive_max_count(1);
    state_->server.Get(".*", std::bind_front(&State::answer, state_.get()));
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0)
        throw std::runtime_error("no loopback port is free");
    state_->listener = std::jthread([this] { state_->server.listen_after_bind(); });
    // Returns once the server accepts requests, so address() can be used at once.
    while (!state_->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    const std::scoped_lock lock(state_->mutex);
    // A handler held back by silence would keep the server from ending. It goes on when this lock
    // is released, and stop() lets the listener's thread return before it is joined.
    state_->silent = false;
    state_->changed.notify_all();
    state_->server.stop();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::reply(const std::string& path, std::string text, int status) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = {std::move(text), status};
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    constexpr int found = 302;
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = {"moved", found, location};
}

void LoopbackServer::fallSilent() {
    const std::scoped_lock lock(state_->mutex);
    state_->silent = true;
}

std::vector<std::string> LoopbackServer::requests() const {
    return awaitRequests(0);
}

std::vector<std::string> LoopbackServer::awaitRequests(std::size_t count) const {
    constexpr std::chrono::seconds patience{10};
    std::unique_lock lock(state_->mutex);
    // A timeout is no error here: the caller then gets fewer requests than it asked for. With a
    // count of 0 it returns at once.
    state_->changed.wait_for(lock, patience, [&] { return state_->requests.size() >= count; });
    return state_->requests;
}

} // namespace korvanth
