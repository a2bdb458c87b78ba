/*
 * Sends the game's reports to a loopback server and compares the requests that arrive, mostly as
 * exact text. A routine from Util or a game object starts a request, frames carry it forward, and
 * received waits for the expected number before the comparison. The world runs on simulated time
 * but the network on real time, so the two kinds of waiting must not be mixed: run plays game
 * seconds, playUntil waits by the wall clock.
 */
#include "platform/help_server.h"

#include "actors/player.h"
#include "app/components.h"
#include "engine/system/application.h"
#include "engine/system/cipher.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

#include <chrono>

namespace korvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class HelpServerTest : public WorldTest {
protected:
    // The server's address has to be in the options before begin starts the world with them.
    HelpServerTest() {
        registerAllComponents(registry);
        options.server = server.address();
        begin();
    }

    // callApi gives back a routine that needs a component to run on. A scene loader is built for
    // this on each call.
    static Component& sender() { return *build("SceneLoader: {}").allComponents().front(); }

    /// Frames pass at once here and the network takes its time, so this plays on by the wall clock.
    static void playUntil(const std::function<bool()>& condition) {
        // The limit turns a request that is missing into a failed comparison instead of a hang.
        // Callers must check the condition themselves afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            runFrames();
    }

    // Waits with game time stopped, so that waiting adds no heartbeats. The result holds whatever
    // has arrived, which may be fewer than count after the deadline or more than count, so an
    // exact matcher also catches a surplus request. The time scale is 1 afterwards, whatever it
    // was before.
    std::vector<std::string> received(std::size_t count) const {
        GameManager::setTimeScale(0);
        playUntil([&] { return server.requests().size() >= count; });
        GameManager::setTimeScale(1);
        return server.requests();
    }

    LoopbackServer server;
    const std::string id = "?id=" + DeviceInfo::id();
};

TEST_F(HelpServerTest, TheQueryKeepsTheCallersOrderAndValues) {
    ApiParameters parameters{{"mode", "old"}, {"level", "3"}};
    // Setting a key that exists replaces its value in place: mode stays ahead of level, and a:b,c
    // is sent as a%3Ab%2Cc.
    parameters.set("mode", "a:b,c");
    sender().startRoutine(Util::callApi("/full", parameters));
    sender().startRoutine(Util::callApi("/empty", ApiParameters()));
    sender().startRoutine(Util::callApi("/bare"));
    // Empty parameters still bring the device's id, while leaving the argument out sends the bare
    // path. The three routines run side by side, so the order of arrival is left open.
    EXPECT_THAT(received(3), UnorderedElementsAre("/full" + id + "&mode=a%3Ab%2Cc&level=3", "/empty" + id, "/bare"));
}

// A talent's name comes from the save, which anyone may edit.
TEST_F(HelpServerTest, AValueCannotAddAParameter) {
    sender().startRoutine(Util::callApi("/death", ApiParameters{{"skills", "x&id=FORGED&z 1"}, {"level", "1"}}));
    EXPECT_THAT(received(1), ElementsAre("/death" + id + "&skills=x%26id%3DFORGED%26z+1&level=1"));
}

/// What a server that reads the query as a form takes each parameter to be.
std::vector<std::pair<std::string, std::string>> formDecoded(const std::string& query) {
    const auto decode = [](std::string_view text) {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '+')
                plain += ' ';
            else if (text[i] == '%' && i + 2 < text.size()) {
                // Reads the two digits as hexadecimal: %3A gives 58, a colon. The index moves past
                // both digits here and the loop's own step passes the percent sign.
                plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else
                plain += text[i];
        return plain;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    // Fields are split before they are decoded, so an ampersand inside a value, still %26 at this
    // point, does not cut it in two.
    for (const std::string& field : split(query.substr(query.find('?') + 1), '&')) {
        const std::size_t equals = field.find('=');
        fields.emplace_back(decode(field.substr(0, equals)), decode(field.substr(equals + 1)));
    }
    return fields;
}

// The texts that reports carry, a run's clock and lists of skills among them, reach the server as they were sent.
TEST_F(HelpServerTest, AServerReadingTheFormGetsEachValueBack) {
    const std::vector<std::string> values{
        "01:23", "attack_speed3,magnet1,", "1.5", "-7", "a b+c%d", "已保存 {0}", "x&id=FORGED=1", "", "~!*'();@$/?#[]"};
    ApiParameters parameters;
    for (std::size_t i = 0; i < values.size(); ++i)
        parameters.set(fmt::format("k{}", i), values[i]);
    sender().startRoutine(Util::callApi("/death", parameters));
    const std::vector<std::string> requests = received(1);
    ASSERT_EQ(requests.size(), 1);
    const auto fields = formDecoded(requests[0]);
    // The id comes first, so there is one field more than values, and value i stands in field i +
    // 1.
    ASSERT_EQ(fields.size(), values.size() + 1);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>("id", DeviceInfo::id())));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(fields[i + 1], (std::pair(fmt::format("k{}", i), values[i])));
}

TEST_F(HelpServerTest, ACompressedQueryBeginsWithItsLength) {
    // The length is four bytes, lowest first: 'd' is 100, followed by three zeros. 1f 8b is how
    // gzip data begins. The explicit size of 6 is needed because a string made from the bare
    // literal would end at the first zero.
    EXPECT_THAT(cipher::fromBase64(Util::Compress(std::string(100, 'a'))),
                StartsWith(std::string("d\0\0\0\x1f\x8b", 6)));
    sender().startRoutine(Util::callApi("/small", ApiParameters(), true));
    // The whole query is compressed, its leading question mark included, and sent as the single
    // parameter d.
    EXPECT_THAT(received(1), ElementsAre("/small?d=" + Util::Compress(id)));
}

TEST_F(HelpServerTest, AFailureStillCallsBackAndIsNoError) {
    server.reply("/broken", "no", 500);
    bool called = false;
    sender().startRoutine(Util::callApi("/broken", {}, false, [&] { called = true; }));
    // The request reaches the server before the reply comes back, so this waits for the callback
    // rather than for the request.
    playUntil([&] { return called; });
    EXPECT_TRUE(called);
}

TEST_F(HelpServerTest, TheLevelsSwitchSilencesAllButTheRegistration) {
    build("GameManager: {networkingEnabled: false}");
    sender().startRoutine(Util::callApi("/feedback", {}, false, [] { ADD_FAILURE() << "called back"; }));
    // Six seconds give a silenced call time to show itself, either through its callback or as a
    // second request in the list below.
    run(6);
    sender().startRoutine(Util::initApi("P4399"));
    EXPECT_THAT(received(1), ElementsAre(MatchesRegex(
                                 "/init\\?platform=P4399&id=[0-9a-f]+&dm=.*&dn=.*&dt=.*&os=.+&package=.*&v=.+")));
}

TEST_F(HelpServerTest, ErrorsAreReportedOnceAndEscapedButWarningsNot) {
    // With two handlers present, one logged exception must still make one request.
    build("GlobalExceptionManager: {}");
    build("GlobalExceptionManager: {}");
    Log::write(LogType::Warning, "harmless");
    Log::write(LogType::Exception, "a&b 错", "Door::start");
    runFrames();
    // Sent last as a marker: with the error it makes two requests, so a report of the warning or a
    // duplicate would be a surplus.
    sender().startRoutine(Util::callApi("/last"));
    EXPECT_THAT(received(2), UnorderedElementsAre("/error?t1=a%26b+%E9%94%99&t2=Door%3A%3Astart", "/last"));
    takeErrors();
}

TEST_F(HelpServerTest, AnErrorNamesFilesOfThePersistentFolderFromThere) {
    build("GlobalExceptionManager: {}");
    const std::string folder = Application::persistentFolder();
    // A path inside the folder is shortened to data/test.xml and the folder itself to a single
    // dot, which with the sentence's own full stop gives the two dots expected below.
    Log::error("cannot read {}/data/test.xml in {}.", folder, folder);
    // Another folder whose path begins with that of ours is named as it stands.
    Log::error("{}-old/log.txt", folder);
    runFrames();
    EXPECT_THAT(received(2),
                UnorderedElementsAre("/error?t1=cannot+read+data%2Ftest.xml+in+..&t2=",
                                     "/error?t1=" + replaceAll(folder + "-old/log.txt", "/", "%2F") + "&t2="));
    takeErrors();
}

// The game plays on where its folder is a file, and tells the player in the window; its errors go out one each.
TEST_F(HelpServerTest, AFolderThatCannotBeMadeIsReportedOnce) {
    // A plain file takes the place of the folder, so the second world, begun with this path,
    // cannot create it.
    files::write(Application::persistentFolder() + "/file", "");
    options.persistentFolder += "/file";
    begin();
    build("GlobalExceptionManager: {}");
    Log::error("once");
    run(5);
    sender().startRoutine(Util::callApi("/last"));
    EXPECT_THAT(received(2), UnorderedElementsAre("/error?t1=once&t2=", "/last"));
    // The one logged error is the deliberate one; the unusable folder adds none to this list.
    EXPECT_THAT(takeErrors(), ElementsAre("once"));
}

TEST_F(HelpServerTest, HeartbeatsThinOutAndCountOnlyPlayedSeconds) {
    auto& game = build<GameManager>("{GameManager: {gameName: test}, TimerUI: {}}");
    run(20);
    game.heartbeatEnabled = false;
    run(10);
    game.heartbeatEnabled = true;
    run(340);

    const std::string beat = "/heartbeat" + id + "&survive_time=";
    // Accepts either of two neighbouring seconds, as a beat may fall close to the change. The
    // colon is escaped, so 00:04 is looked for as 00%3A04.
    const auto at = [&](const std::string& early, const std::string& late) {
        return testing::AnyOf(beat + replaceAll(early, ":", "%3A"), beat + replaceAll(late, ":", "%3A"));
    };
    // One start and six beats make seven requests. The gaps between beats grow from 10 seconds to
    // 40, 60 and then 120.
    EXPECT_THAT(received(7), UnorderedElementsAre("/gameStart" + id + "&gameName=test&difficulty=1&level=1",
                                                  at("00:04", "00:05"), at("00:14", "00:15"), at("00:54", "00:55"),
                                                  at("01:54", "01:55"), at("03:54", "03:55"), at("05:54", "05:55")));
}

// The survival manager beside it sends neither a start nor heartbeats of its own.
TEST_F(HelpServerTest, TheGovernanceGameBeatsAtGapsOfItsOwn) {
    build("{VexhallowGameManager: {gameName: Vexhallow}, GameManager: {gameName: test}, TimerUI: {}}");
    run(340);

    const auto at = [&](const std::string& minute) {
        return MatchesRegex("/heartbeat.*&survive_time=" + minute + "%3A(29|30)");
    };
    // The gaps here are one minute, then two and two. Since the list is exact, a start named test
    // or a further beat from the other manager would fail it.
    EXPECT_THAT(received(5), UnorderedElementsAre("/gameStart" + id + "&gameName=Vexhallow", at("00"), at("01"),
                                                  at("03"), at("05")));
}

TEST_F(HelpServerTest, TheEndOfARunIsReported) {
    // The difficulty is a percentage here, and 50 is reported as 0.5.
    build("main.LevelManager: {level: 2, difficulty: 50, gameMode: story}");
    auto& game = build<GameManager>(R"(
GameManager: {player: Player, hpLosed: 4}
children: [{name: Player, Player: {createWeaponAtStart: false}}])");
    runFrames();
    game.setLevelFinished();
    game.player->Death(false);
    game.Respawn();

    // Waits for four requests but looks for three by content, so the remaining one and the order
    // are left open.
    const std::vector<std::string> requests = received(4);
    EXPECT_THAT(requests,
                Contains("/levelFinished" + id + "&level=2&difficulty=0.5&realHpRestored=0&hpLosed=4&gameMode=story"));
    EXPECT_THAT(requests,
                Contains("/death" + id + "&skills=&realHpRestored=0&hpLosed=4&killCount=0&level=2&gameMode=story"));
    EXPECT_THAT(requests, Contains("/respawn"));
}

TEST_F(HelpServerTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    server.fallSilent();
    build("GameManager: {}");
    // Makes sure that a request is already hanging at the silent server before the clock starts.
    received(1);
    const auto before = std::chrono::steady_clock::now();
    run(20);
    // Beginning anew ends the running world, which stands for quitting. Together with the 20 game
    // seconds it must take less than two real ones.
    begin();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

} // namespace
} // namespace korvanth
