// What the player hears, recorded by the driver from the mixer on its simulated clock and measured.
#include "engine/system/files.h"
#include "support/loudness.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace korvanth {
namespace {

using testing::Gt;
using testing::Lt;

class Heard : public testing::Test {
protected:
    /// Plays the script in an edition of the games' own content and gives what it recorded into `{wav}`.
    Sound play(const std::string& edition, const std::string& script) {
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string wav = folder.path() + "/heard.wav";
        files::write(folder.path() + "/script.play", fmt::format(fmt::runtime(script), fmt::arg("wav", wav)));
        const int status = std::system(fmt::format("env -u DISPLAY timeout 120 '{}'/korvanth-drive {} '{}/script.play' "
                                                   ">'{}/out' 2>&1",
                                                   programs, edition, folder.path(), folder.path())
                                           .c_str());
        EXPECT_EQ(status, 0) << files::read(folder.path() + "/out");
        return files::exists(wav) ? readWav(wav) : Sound{};
    }

    const files::TemporaryFolder folder;
};

/// From the menu into the first level, past its opening words.
constexpr const char* intoTheLevel = R"(click Start
until scene _Scenes/ysmarine/1 within 5
until visible Dialogue within 6
while visible Dialogue within 20
    press Return
    wait 0.2
end
)";

TEST_F(Heard, ARandomFightNeverClips) {
    const Sound fight = play("pellandor", std::string(intoTheLevel) + "record {wav}\nmonkey 40\n");
    EXPECT_THAT(fight.seconds(), testing::AllOf(testing::Ge(40), Lt(41)));
    const Loudness level = measure(fight);
    EXPECT_THAT(level.peak, Lt(-1));
    // The music and the fight are there to be heard.
    EXPECT_THAT(level.rms, Gt(-45));
}

TEST_F(Heard, EveryEditionIsRecordedAndKeepsItsHeadroom) {
    for (const char* edition :
         {"pellandor", "karnovel", "orbelline", "fennimar", "zaltrope", "hollisvane", "dunmarrow", "tembrel",
          "crestavel", "brimtaley", "brimtaley2", "brimtaley3", "quillane", "vexhallow", "workshop"}) {
        const Sound played = play(edition, "record {wav}\nwait 1\nmonkey 15\n");
        EXPECT_THAT(played.seconds(), testing::AllOf(testing::Ge(16), Lt(17))) << edition;
        const Loudness level = measure(played);
        EXPECT_THAT(level.peak, Lt(-1)) << edition;
        EXPECT_THAT(level.rms, Gt(-50)) << edition;
    }
}

TEST_F(Heard, AtVolumeZeroNothingSounds) {
    const Sound level = play("pellandor", std::string(intoTheLevel) + R"(click PauseButton
until visible Volume/Slider within 1
set Volume/Slider:Slider.value 0
click Resume
record {wav}
click PauseButton
wait 0.5
click Resume
hold D 1
press Space
wait 1
)");
    EXPECT_THAT(level.seconds(), Gt(2));
    EXPECT_THAT(measure(level).rms, Lt(-70));

    // The workshop has one volume for all its screens, its music and its sounds.
    const Sound workshop = play("workshop", R"(set Volume/Slider:Slider.value 0
wait 0.2
record {wav}
wait 1
click Start
until scene Level within 5
monkey 10
)");
    EXPECT_THAT(workshop.seconds(), Gt(10));
    EXPECT_THAT(measure(workshop).rms, Lt(-70));
}

TEST_F(Heard, AButtonsClickIsAsLoudAsTheOtherInterfaceSounds) {
    // Half the volume, without the music: a click of a button, then sounds played by name.
    const Sound menu = play("pellandor", R"(click Settings
until visible Volume/Slider within 1
set Volume/Slider:Slider.value 0.5
call AudioManager.StopBGMPlay
wait 0.5
record {wav}
click SettingsPage/Close
wait 0.5
call AudioManager.PlayEffect click
wait 0.5
call AudioManager.PlayEffect switch
wait 0.5
call AudioManager.PlayEffect coin
wait 0.5
)");
    const double button = measure(menu, 0, 0.5).loudest;
    EXPECT_THAT(button, testing::AllOf(Gt(-40), Lt(-30)));
    EXPECT_NEAR(measure(menu, 0.5, 1).loudest, button, 0.5);
    for (const double from : {1.0, 1.5})
        EXPECT_NEAR(measure(menu, from, from + 0.5).loudest, button, 3) << from;
}

} // namespace
} // namespace korvanth
