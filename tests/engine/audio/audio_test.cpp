/*
 * Checks sound at three depths: samples computed by synthesise, the mix that a listener receives
 * from Mixer, and an AudioSource played through an AudioDevice. The mixing tests play clips by
 * name, draw a stretch of the mix with listen and judge its level in decibels. What is playing
 * carries over from one listen to the next within a test, so the order of play, listen and stop
 * matters. Samples of the mix are interleaved by speaker, which is why index arithmetic works in
 * steps of Mixer::speakerCount.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/time/time.h"
#include "support/loudness.h"
#include "support/world_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace korvanth {
namespace {

using testing::Lt;

struct Sounds : WorldTest {
    Sounds() { begin(); }
};

/// Sounds as the loudspeakers would give them out, at full volume.
struct Mixing : Sounds {
    Mixing() { Mixer::setMasterVolume(1); }
    // The master volume belongs to Mixer itself and outlives the fixture, so a test that turns it
    // down must not pass that on to the next.
    ~Mixing() override { Mixer::setMasterVolume(1); }

    /// Every sound of the games, alone, from its start until it has died away.
    Sound alone(const std::string& name) {
        const AudioClip clip = AudioClip::named(name);
        Mixer::play(clip, 1, false);
        // The extra 0.05 seconds let the sound end completely, so that nothing of it leaks into
        // the next one heard through the same listener.
        return listen(listener, clip.length() + 0.05);
    }

    // Shared by all the listening in one test, which is how music started earlier keeps sounding
    // under what is played later.
    Mixer::Listener listener;
};

/// The share of a sound's power that lies at multiples of 100 Hz other than the harmonics of `hertz`, which must be
/// a multiple of 100 too. Tones above the highest that samples can carry fold back to there.
double foldedShareDb(const std::vector<float>& samples, double hertz) {
    // The tones measured are all multiples of 100 Hz, and a folded tone lands on such a multiple
    // too as long as the sample rate is one. The grid therefore catches them without a full
    // spectrum.
    constexpr double gridHertz = 100;
    const auto powerAt = [&](double at) {
        // Goertzel's recurrence, over a window that keeps each line to its own place.
        const double turn = 2 * std::cos(2 * std::numbers::pi * at / sampleRate);
        double previous = 0;
        double beforeThat = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A Hann window: it falls to zero at both ends, so a strong harmonic does not spill
            // over into the neighbouring grid lines and pass for a folded tone.
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / samples.size());
            const double next = samples[i] * window + turn * previous - beforeThat;
            beforeThat = std::exchange(previous, next);
        }
        // The power at this frequency follows from the last two values of the recurrence alone; no
        // phase is needed.
        return previous * previous + beforeThat * beforeThat - turn * previous * beforeThat;
    };
    double harmonic = 0;
    double folded = 0;
    // Starts at 100 Hz, which leaves out any constant offset, and stops below half the sample
    // rate. The steps are whole numbers, which a double holds exactly, so comparing fmod with 0 is
    // sound. For 2500 Hz, 5000 counts as harmonic and 5100 as folded.
    for (double at = gridHertz; at < sampleRate / 2.0; at += gridHertz)
        (std::fmod(at, hertz) == 0 ? harmonic : folded) += powerAt(at);
    // A ratio of powers, hence the factor 10: -40 dB means one ten-thousandth of the harmonics'
    // power.
    return 10 * std::log10(folded / harmonic);
}

TEST(Synthesiser, PlaysTheWrittenPitchForTheWrittenTime) {
    const std::vector<float> samples = synthesise({{{.notes = *parseNotes("-:5 A#4:10"), .release = 0}}}).first;
    // 5 units of rest and 10 of note make 1.5 seconds, so a unit here is a tenth of a second.
    ASSERT_EQ(samples.size(), sampleRate * 3u / 2);
    // A wave rises through zero once in each cycle. A#4 is about 466.2 Hz and sounds for one
    // second, and the silent rest adds no crossings.
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 1);
    // A faulty text gives no notes at all, rather than the part that could be read.
    for (const char* broken : {"H4", "C", "C#", "C4:", "C4:0", "C4+", "-3"})
        EXPECT_FALSE(parseNotes(broken)) << broken;
}

TEST(Synthesiser, HighSquaresAndSawsFoldNoTonesBack) {
    // Both waves are rich in overtones, and at these pitches many of them lie above half the
    // sample rate. The pitches are multiples of 100, as foldedShareDb requires.
    for (const Wave wave : {Wave::Square, Wave::Saw})
        for (const float hertz : {2500.f, 3700.f}) {
            const Recipe high{{{.wave = wave, .notes = *parseNotes(std::to_string(hertz)), .release = 0}}, 0.5f, 0.5f};
            EXPECT_LT(foldedShareDb(synthesise(high).first, hertz), -40) << static_cast<int>(wave) << " " << hertz;
        }
}

TEST(Synthesiser, ATuneOpensWithWhatRingsOnOnlyWhenItRepeats) {
    // A rest, then a note that rings on past the end.
    const Recipe tune{{{.notes = *parseNotes("- 440"), .release = 0.3f}}, 0.25f, 0.5f, true};
    const Samples samples = synthesise(tune);
    ASSERT_EQ(samples.first.size(), samples.again.size());
    // A quarter of a second is the length of the opening rest, so whatever is heard in it must
    // come from the pass before.
    const auto quarter = static_cast<std::ptrdiff_t>(sampleRate / 4);
    const auto loudest = [&](const std::vector<float>& pass) {
        return std::ranges::max(std::ranges::subrange(pass.begin(), pass.begin() + quarter), {}, ::fabsf);
    };
    EXPECT_EQ(loudest(samples.first), 0);
    // The projection only decides which sample wins; max returns the sample itself with its sign,
    // so the absolute value has to be taken here.
    EXPECT_GT(std::abs(loudest(samples.again)), 0.05f);
    // Each pass follows the last without a jump.
    for (const std::vector<float>* before : {&samples.first, &samples.again})
        EXPECT_LT(std::abs(samples.again.front() - before->back()), 0.05f);
}

TEST_F(Mixing, EverySoundAloneLeavesHeadroomAndTheMixIsBalanced) {
    std::map<std::string, Loudness> levels;
    // The table is printed for reading only; the checks follow below.
    fmt::print("| sound | seconds | peak dBFS | loudest 50 ms dBFS |\n|---|---|---|---|\n");
    for (const std::string& name : Content::current().list("sounds", ".yaml")) {
        const Sound sound = alone(name);
        levels[name] = measure(sound);
        fmt::print("| {} | {:.2f} | {:.1f} | {:.1f} |\n", name, AudioClip::named(name).length(), levels[name].peak,
                   levels[name].loudest);
        EXPECT_LT(levels[name].peak, -3) << name;
        EXPECT_GT(levels[name].peak, -30) << name;
    }
    // The two start at opposite ends of the scale, 0 and -100, so that the first effect's level
    // replaces both.
    double quietest = 0;
    double loudest = -100;
    for (const auto& [name, level] : levels)
        if (!name.starts_with("music_")) {
            quietest = std::min(quietest, level.loudest);
            loudest = std::max(loudest, level.loudest);
        }
    // Music is left out of this spread, since it is meant to lie beneath the effects.
    EXPECT_LT(loudest - quietest, 11);
    // What the player does is heard over the music.
    const double music =
        std::max({levels["music_action"].loudest, levels["music_calm"].loudest, levels["music_casual"].loudest});
    // Each must beat the loudest of the three tunes by more than 1 dB.
    for (const char* attack : {"slash", "dodge", "throw", "shoot"})
        EXPECT_GT(levels[attack].loudest, music + 1) << attack;
    // Footsteps are low sounds, so they must stand out where the music's bass is.
    const Loudness steps = measure(band(alone("run"), 60, 400));
    const Loudness bass = measure(band(alone("music_action"), 60, 400));
    fmt::print("60 to 400 Hz: run {:.1f}, music_action {:.1f}\n", steps.loudest, bass.loudest);
    EXPECT_GT(steps.loudest, bass.loudest);
}

TEST_F(Mixing, TheLoudestEffectsTogetherOverTheMusicDoNotClip) {
    std::vector<std::pair<double, std::string>> effects;
    for (const std::string& name : Content::current().list("sounds", ".yaml"))
        if (!name.starts_with("music_"))
            effects.emplace_back(measure(alone(name)).peak, name);
    // The pairs hold the peak first, so sorting them downwards puts the loudest effect at the
    // front.
    std::ranges::sort(effects, std::greater{});
    Mixer::play(AudioClip::named("music_action"), 1, true);
    // Half a second goes by so that the music is under way when the effects strike.
    listen(listener, 0.5);
    // Eight effects begin at the same instant, placed by turns to the left and right. There must
    // be at least eight in the content.
    for (std::size_t i = 0; i < 8; ++i)
        Mixer::play(AudioClip::named(effects[i].second), 1, false, i % 2 ? 0.3f : -0.3f);
    EXPECT_THAT(measure(listen(listener, 1.5)).peak, Lt(-1));

    // Even a crowd far louder than any game makes, every sound at once, loudest first, is held below full scale.
    for (const auto& [peak, name] : effects)
        Mixer::play(AudioClip::named(name), 1, false);
    EXPECT_THAT(measure(listen(listener, 2)).peak, Lt(-1));
}

TEST_F(Mixing, TheMasterVolumeGovernsEverySoundAndAStopFadesOut) {
    const AudioClip music = AudioClip::named("music_calm");
    const int playback = Mixer::play(music, 1, true);
    const double full = measure(listen(listener, 2)).rms;
    Mixer::setMasterVolume(0.5f);
    // Passes over the change of volume itself, so that the next stretch is measured at the new
    // level. Half the amplitude is 20 * log10(0.5), about -6 dB.
    listen(listener, 0.1);
    EXPECT_NEAR(measure(listen(listener, 2)).rms, full - 6, 1.5);
    Mixer::setMasterVolume(0);
    listen(listener, 0.1);
    Mixer::play(AudioClip::named("explosion"), 1, false);
    // The level of an empty Sound stands for silence, so the test needs no figure of its own for
    // it.
    EXPECT_EQ(measure(listen(listener, 1)).peak, measure(Sound{}).peak);

    Mixer::setMasterVolume(1);
    const Sound playing = listen(listener, 0.5);
    Mixer::stop(playback);
    const Sound stopping = listen(listener, 0.1);
    // In the first 5 milliseconds the music must still be within 12 dB of its level, so a stop may
    // not cut it off at once. From 21 milliseconds on there must be nothing left.
    EXPECT_GT(measure(stopping, 0, 0.005).rms, measure(playing).rms - 12);
    EXPECT_EQ(measure(stopping, 0.021, 0.1).peak, measure(Sound{}).peak);
    const auto steepest = [](const Sound& sound) {
        float step = 0;
        // Compares each sample with the previous one for the same speaker; the neighbour in the
        // list belongs to another speaker. A click would show up as a step steeper than the
        // music's own.
        for (std::size_t i = Mixer::speakerCount; i < sound.samples.size(); ++i)
            step = std::max(step, std::abs(sound.samples[i] - sound.samples[i - Mixer::speakerCount]));
        return step;
    };
    EXPECT_LE(steepest(stopping), steepest(playing) * 1.1f);
}

TEST_F(Mixing, ATuneRepeatsWithWhatRangOnButOpensWithoutIt) {
    const AudioClip tune = AudioClip::named("music_calm");
    Mixer::play(tune, 1, true);
    const Sound twice = listen(listener, 2 * tune.length());
    const double pass = tune.length();
    const double opening = 0.5;
    // Rounded to a whole moment before it is multiplied by the number of speakers, so that the
    // index falls on the first speaker of the second pass.
    const auto at = static_cast<std::size_t>(std::lround(pass * sampleRate)) * Mixer::speakerCount;
    // The same notes open both passes; only the second has the last chord ringing under them.
    Sound ringing;
    // Subtracting the first opening from the second cancels the notes they share and leaves only
    // what still rings from the end.
    for (std::size_t i = 0; i < static_cast<std::size_t>(opening * sampleRate) * Mixer::speakerCount; ++i)
        ringing.samples.push_back(twice.samples[at + i] - twice.samples[i]);
    EXPECT_GT(measure(ringing).rms, -50);
    EXPECT_LT(std::abs(twice.samples[at] - twice.samples[at - Mixer::speakerCount]), 0.01f);
}

TEST_F(Mixing, AnySoundRepeatsWhenItIsToldToLoop) {
    // A sound written to play once, such as a scene may still give a looping source.
    const AudioClip coin = AudioClip::named("coin");
    Mixer::play(coin, 1, true);
    // Exactly three passes are heard, and the second and third must each be as loud as the first
    // to within half a decibel.
    const Sound thrice = listen(listener, 3 * coin.length());
    const double pass = coin.length();
    for (const double from : {pass, 2 * pass})
        EXPECT_NEAR(measure(thrice, from, from + pass).loudest, measure(thrice, 0, pass).loudest, 0.5) << from;
}

TEST_F(Sounds, ASoundComputedAheadPlaysAsOneComputedOnTheSpot) {
    const AudioClip tune = AudioClip::named("music_action");
    const AudioClip coin = AudioClip::named("coin");
    const auto hear = [&](bool ahead) {
        // The only listener: the mix begins afresh, with no samples computed yet.
        const Mixer::Listener listener;
        if (ahead) {
            Mixer::prepare(tune);
            // Preparing the same clip twice is deliberate: the repetition must not change what is
            // heard.
            Mixer::prepare(tune);
            Mixer::prepare(coin);
        }
        Mixer::play(tune, 0.5f, true);
        Mixer::play(coin, 1, false, -0.5f);
        return listen(listener, 1).samples;
    };
    const std::vector<float> onTheSpot = hear(false);
    // Every sample has to be equal, not merely close.
    EXPECT_EQ(hear(true), onTheSpot);
    // Two silent recordings would be equal as well, so this makes sure that something was heard.
    EXPECT_GT(std::ranges::count_if(onTheSpot, [](float sample) { return sample != 0; }), sampleRate / 2);
}

TEST_F(Sounds, ASourcePlaysByTheRealClockWithOrWithoutADevice) {
    // With game time standing still, the source can reach its end only by counting real time.
    Time::setScale(0);
    for (const char* driver : {"dummy", "missing"}) {
        // SDL reads this variable when its audio starts up, so it must be set before the device is
        // made. "dummy" is SDL's driver without output; "missing" names no driver, so no device
        // can be opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const AudioDevice device;
        auto& source = Object::create("Speaker").addComponent<AudioSource>();
        source.clip = AudioClip::named("coin");
        source.play();
        // The two waits enclose the end of the clip: still playing 0.05 seconds before it,
        // finished 0.05 seconds after.
        run(source.clip.length() - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        run(0.1f);
        EXPECT_FALSE(source.isPlaying());

        source.loop = true;
        source.play();
        run(1);
        EXPECT_TRUE(source.isPlaying());
        source.setEnabled(false);
        // A disabled source takes no notice of play().
        source.play();
        EXPECT_FALSE(source.isPlaying());
    }
}

} // namespace
} // namespace korvanth
