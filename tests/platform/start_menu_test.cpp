#include "engine/widgets/input_field.h"
#include "platform/auto_upgrader.h"
#include "platform/identity/identity_sdk.h"
#include "platform/stand_ins/android.h"
#include "support/menu_test.h"

namespace korvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using StartMenuTest = MenuTest;

TEST_F(StartMenuTest, TheStoreIsShownByItsTitleAndReportedByItsName) {
    openMenu("karnovel", "{name: StartMenu, StartMenu: {platform: P4399, qqGroup: '42'}}");
    EXPECT_THAT(textAt("Contact"), testing::AllOf(HasSubstr("4399游戏盒"), testing::EndsWith(" 42")));
    EXPECT_THAT(settledRequests(),
                testing::UnorderedElementsAre(StartsWith("/init?platform=P4399&id=" + DeviceInfo::id() + "&dm="),
                                              "/version.txt?platform=P4399&id=" + DeviceInfo::id()));
}

TEST_F(StartMenuTest, FeedbackIsSentEscapedAndClosesItsPage) {
    openMenu();
    click("Feedback");
    at<InputField>("FeedbackPage/Input").setText("a&b c");
    click("Submit");
    // The text must arrive as one form value, so its ampersand becomes %26 and its blank a plus.
    EXPECT_THAT(settledRequests(),
                Contains(report("/feedback", fmt::format("package=com.korvanth.karnovel&id={}&v={}&content=a%26b+c",
                                                         DeviceInfo::id(), Application::version()))));
    EXPECT_FALSE(at("FeedbackPage").active());
}

TEST(VersionTest, DottedNumbersCompareAsNumbersAndOtherTextsAsWords) {
    // 1.10 is newer than 1.9 because 10 is more than 9. With a letter in them the two are compared
    // as text, where 1.10b comes before 1.9b. Case is ignored, or Beta would come before alpha.
    const std::pair<const char*, const char*> ascending[] = {{"1.2", "1.3"}, {"1.9", "1.10"},   {"1.2", "1.2.1"},
                                                             {"9", "10.0"},  {"1.10b", "1.9b"}, {"alpha", "Beta"}};
    for (const auto& [older, newer] : ascending) {
        EXPECT_TRUE(isOlderVersion(older, newer)) << older;
        EXPECT_FALSE(isOlderVersion(newer, older)) << older;
    }
    // A missing part counts as zero: 1.2 is older than 1.2.1 but not than 1.2.0.
    EXPECT_FALSE(isOlderVersion("1.2", "1.2.0"));
}

TEST_F(StartMenuTest, ANewerVersionIsOfferedAndOnlyAWebAddressOpened) {
    for (const std::string url : {"https://korvanth.example/get", "file:///etc/passwd"}) {
        server.reply("/version.txt", R"({"version": "999.0", "description": "More bats", "url": ")" + url + "\"}");
        openMenu();
        settledRequests();
        EXPECT_TRUE(at("NewVersionDialog").active());
        EXPECT_EQ(textAt("NewVersionDialog/Version"), "999.0");
        EXPECT_EQ(textAt("NewVersionDialog/Message"), "More bats");
        click("NewVersionDialog/Confirm");
        // The second pass expects an empty list although the first one opened an address, so
        // openMenu must start the record afresh.
        EXPECT_EQ(Application::openedAddresses(),
                  url.starts_with("https") ? std::vector{url} : std::vector<std::string>());
    }
}

TEST_F(StartMenuTest, AnUnusableVersionReplyLeavesTheMenuAsItIs) {
    // Left open inside the description, so that a case can add text of any length and then close
    // the string and the object.
    const std::string newer = R"({"version": "999", "url": "https://korvanth.example", "description": ")";
    // The cases range from no text, broken text and wrong types to deep nesting and oversized
    // descriptions. The last body is well formed and is refused for its status of 500.
    const std::pair<std::string, int> replies[] = {
        {"", 200},
        {"\xff{<html>", 200},
        {"[1]", 200},
        {R"({"version": 999})", 200},
        {std::string(10'000, '['), 200},
        {newer + std::string(100'000, 'x') + "\"}", 200},
        {newer + std::string(3'000'000, 'x') + "\"}", 200},
        {newer + "\"}", 500},
    };
    openMenu();
    AutoUpgrader& upgrader = *Object::findAll<AutoUpgrader>().at(0);
    for (const auto& [text, status] : replies) {
        server.reply("/version.txt", text, status);
        upgrader.checkUpdates();
        settledRequests();
        // Called directly because no dialog is there to confirm; it must not open an address from
        // a refused reply.
        upgrader.startUpdate();
        EXPECT_FALSE(at("NewVersionDialog").active()) << text.substr(0, 40);
        EXPECT_THAT(Application::openedAddresses(), IsEmpty());
    }
}

TEST_F(StartMenuTest, TheIdentitySdkIsStartedAnsweredOnItsOwnThreadAndReleased) {
    for (const bool launched : {true, false}) {
        openMenu("karnovel", "{name: AntiAddiction, Main: {}}");
        StandInAndroid& android = StandInAndroid::get();
        std::vector<std::string> calls = android.calls();
        // The SDK's thread may ask for the user before or after the main thread has set the switch.
        EXPECT_EQ(std::erase(calls, "getUser"), 1u);
        EXPECT_THAT(calls, ElementsAre("setGameId", "setDefaultPassword", "setContact", "setOrientation", "build",
                                       "initSDK", "setDebug"));

        android.hasLaunchActivity = launched;
        // The first answer must have no effect beyond the log; the second makes the game leave.
        android.answer(7, "only logged");
        android.answer(IdentitySdk::mustLeave, "time is up");
        Object::find("AntiAddiction")->destroy();
        runFrames();
        calls = android.calls();
        // Drops the eight calls of the start, the seven listed above and getUser, to leave those
        // made since.
        calls.erase(calls.begin(), calls.begin() + 8);
        EXPECT_THAT(calls, testing::UnorderedElementsAre("finish", "exit", "releaseSDK"));
        // Finish and exit are called in both passes, but the game is asked to quit only where a
        // launch activity exists.
        EXPECT_EQ(Application::takeQuitRequest(), launched);
    }
}

} // namespace
} // namespace korvanth
