#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/time/time.h"
#include "support/world_test.h"

#include <algorithm>
#include <cstdlib>

namespace korvanth {
namespace {

struct Sounds : WorldTest {
    Sounds() { begin(); }
};

TEST(Synthesiser, PlaysTheWrittenPitchForTheWrittenTime) {
    const std::vector<float> samples = synthesise({{{.notes = *parseNotes("-:5 A#4:10"), .release = 0}}});
    ASSERT_EQ(samples.size(), sampleRate * 3u / 2);
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 1);
    for (const char* broken : {"H4", "C", "C#", "C4:", "C4:0", "C4+", "-3"})
        EXPECT_FALSE(parseNotes(broken)) << broken;
}

TEST_F(Sounds, EveryRecipeIsAudibleAndLeavesRoomForOthers) {
    const std::vector<std::string> names = Content::current().list("sounds", ".yaml");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const float peak = std::ranges::max(synthesise(*AudioClip::named(name).recipe()));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.04f), testing::Lt(0.5f))) << name;
    }
}

TEST_F(Sounds, ASourcePlaysByTheRealClockWithOrWithoutADevice) {
    Time::setScale(0);
    for (const char* driver : {"dummy", "missing"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const AudioDevice device;
        auto& source = Object::create("Speaker").addComponent<AudioSource>();
        source.clip = AudioClip::named("coin");
        source.play();
        run(source.clip.length() - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        run(0.1f);
        EXPECT_FALSE(source.isPlaying());

        source.loop = true;
        source.play();
        run(1);
        EXPECT_TRUE(source.isPlaying());
        source.setEnabled(false);
        source.play();
        EXPECT_FALSE(source.isPlaying());
    }
}

} // namespace
} // namespace korvanth
