/*
 * Checks that Log::write() escapes control characters for standard error in both of its strings,
 * while listeners get the text unchanged.
 */
#include "engine/system/log.h"

#include <gmock/gmock.h>

namespace korvanth {
namespace {

TEST(Log, ALineFromOutsideReachesStandardErrorAsOneLineWithoutControls) {
    std::vector<std::string> heard;
    const Log::Subscription listener(
        [&](const std::string& text, const std::string&, LogType) { heard.push_back(text); });
    // The literal is split because \x9b would otherwise swallow the digits 31 that follow. With
    // \xc2 it forms U+009B, a control character too.
    const std::string reply = "ok\n\x1b[2Jfake line\r\tend\x7f \xc2\x9b"
                              "31m 龘";
    testing::internal::CaptureStderr();
    Log::write(LogType::Warning, reply, "a\nb");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: ok\\n\\x1b[2Jfake line\\r\\tend\\x7f \\u009b31m 龘 (in a\\nb)\n");
    EXPECT_THAT(heard, testing::ElementsAre(reply));
}

} // namespace
} // namespace korvanth
