/*
 * Runs HttpClient against servers on this machine and checks what goes over the wire, which
 * replies count as failures, when redirects are followed and how a client ends. fetch() starts a
 * request, polls its client until the request is done and returns it, still readable after the
 * client is gone. The servers record the paths asked for, which shows whether a redirect was
 * followed.
 */
#include "engine/system/http.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace korvanth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

HttpRequest fetch(const std::string& address) {
    HttpClient client;
    const HttpRequest request = client.get(address);
    for (const auto deadline = Clock::now() + 10s; !request.done() && Clock::now() < deadline;) {
        client.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request.done()) << address;
    return request;
}

TEST(Http, AnUnescapedAddressGoesOutWholeAndPastTheProxy) {
    LoopbackServer server;
    server.reply("/death", "收到");
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    // The empty no_proxy makes no exception for the local address.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "", true);
    // get() escapes the space as %20, # as %23 and the line break as %0D%0A but leaves & and =
    // alone. urlEscape() is for a value: its & becomes %26 and its space +, and get() does not
    // escape these again.
    const HttpRequest request = fetch(server.address() + "/death?a=火 #1\r\n&b=" + urlEscape("x y&火"));
    unsetenv("http_proxy");

    EXPECT_TRUE(request.ok()) << request.error();
    EXPECT_EQ(request.text(), "收到");
    EXPECT_THAT(server.requests(), ElementsAre("/death?a=%E7%81%AB%20%231%0D%0A&b=x+y%26%E7%81%AB"));
}

TEST(Http, EveryKindOfFailureEndsWithAnErrorText) {
    LoopbackServer server;
    server.reply("/absent", "", 404);
    server.reply("/huge", std::string(HttpClient::maxReplyBytes + 1, 'x'));
    for (const std::string& address : std::vector<std::string>{server.address() + "/absent", server.address() + "/huge",
                                                               "http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        const HttpRequest request = fetch(address);
        EXPECT_FALSE(request.ok()) << address;
        EXPECT_NE(request.error(), "") << address;
        EXPECT_EQ(request.text(), "") << address;
    }
}

TEST(Http, ARedirectIsFollowedOnlyWithinTheSameOrigin) {
    LoopbackServer server;
    LoopbackServer other;
    server.redirect("/moved", "/landed");
    server.reply("/landed", "here");
    server.redirect("/away", other.address() + "/stolen");
    server.redirect("/secure", "https://127.0.0.1:1/x");
    server.redirect("/loop", "/loop");

    const HttpRequest followed = fetch(server.address() + "/moved");
    EXPECT_TRUE(followed.ok());
    EXPECT_EQ(followed.text(), "here");
    for (const char* path : {"/away", "/secure", "/loop"}) {
        const HttpRequest refused = fetch(server.address() + path);
        EXPECT_FALSE(refused.ok()) << path;
        EXPECT_THAT(refused.error(), testing::HasSubstr("Refused to follow")) << path;
    }
    EXPECT_THAT(other.requests(), ElementsAre());
    // /loop is asked for six times: once directly and after five redirects; the next redirect is
    // refused.
    EXPECT_THAT(server.requests(), ElementsAre("/moved", "/landed", "/away", "/secure", "/loop", "/loop", "/loop",
                                               "/loop", "/loop", "/loop"));
}

TEST(Http, ALastReportLeavesAndASilentServerDoesNotHoldUpQuitting) {
    LoopbackServer server;
    server.fallSilent();
    const auto start = Clock::now();
    // The client is a temporary and ends with this statement, so its destructor falls within the
    // measured time and nobody polls it.
    HttpClient().get(server.address() + "/farewell");

    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_THAT(server.awaitRequests(1), ElementsAre("/farewell"));
}

} // namespace
} // namespace korvanth
