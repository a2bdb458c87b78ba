/*
 * Measures how loud a sound is, takes sounds from a mixer or a WAV file, and cuts a band of
 * frequencies out of them. A Sound holds its samples interleaved by speaker, scaled to the range
 * from -1 to 1, and all functions step through it on that footing. listen() and readWav() produce
 * such sounds, band() returns a filtered copy, and measure() gives peak, average and loudest
 * moment in decibels. The results can be chained, for instance to measure one band of a recording.
 */
#include "support/loudness.h"

#include "engine/audio/synthesiser.h"
#include "engine/system/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace korvanth {
namespace {

constexpr double loudestWindowSeconds = 0.05;
/// Stands for the level of no sound at all, where a logarithm would give minus infinity.
constexpr double silence = -200;

// Takes an amplitude, not an energy: 1 gives 0 dB and 0.5 about -6 dB.
double toDb(double level) {
    return level > 0 ? std::max(silence, 20 * std::log10(level)) : silence;
}

// Puts up to four bytes together with the lowest first: 0x44, 0xAC, 0, 0 make 44100. Without the
// cast to unsigned char, a byte above 127 could be widened as a negative number and fill the
// higher bits. Reading past the end throws.
std::uint32_t readWord(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < size; ++i)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    return word;
}

} // namespace

double Sound::seconds() const {
    // For example, 96000 samples for 2 speakers at a rate of 48000 last one second.
    return static_cast<double>(samples.size()) / speakers / rate;
}

Loudness measure(const Sound& sound) {
    return measure(sound, 0, sound.seconds());
}

Loudness measure(const Sound& sound, double from, double to) {
    // Turns a time into a frame within the sound. Times before the start or after the end are
    // clamped, and a range that is empty then yields silence.
    const auto frameAt = [&](double seconds) {
        return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0.0, seconds) * sound.rate), 0,
                                       sound.samples.size() / sound.speakers);
    };
    const std::size_t first = frameAt(from);
    const std::size_t last = frameAt(to);
    const auto window = static_cast<std::size_t>(loudestWindowSeconds * sound.rate);
    std::vector<double> energy;
    double peak = 0;
    for (std::size_t frame = first; frame < last; ++frame) {
        double sum = 0;
        for (int speaker = 0; speaker < sound.speakers; ++speaker) {
            const double sample = sound.samples[frame * sound.speakers + speaker];
            peak = std::max(peak, std::abs(sample));
            sum += sample * sample;
        }
        // The mean over the speakers, so the same signal on two speakers counts no more than on
        // one.
        energy.push_back(sum / sound.speakers);
    }
    double total = 0;
    double inWindow = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        total += energy[i];
        // A running sum: the newest frame comes in and the one a window earlier goes out, which
        // saves adding up the window again for each frame.
        inWindow += energy[i] - (i >= window ? energy[i - window] : 0);
        loudest = std::max(loudest, inWindow);
    }
    const auto frames = static_cast<double>(std::max<std::size_t>(1, energy.size()));
    // A sound shorter than the window is divided by its own length, or its loudest moment would
    // come out too low. The lower limit of 1 avoids a division by zero when there are no frames.
    const auto windowFrames = static_cast<double>(std::max<std::size_t>(1, std::min(window, energy.size())));
    return {toDb(peak), toDb(std::sqrt(total / frames)), toDb(std::sqrt(loudest / windowFrames))};
}

Sound listen(const Mixer::Listener& listener, double seconds) {
    // Rounded to whole frames first and then multiplied by the speakers, so no frame is left
    // incomplete.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)) *
                                      Mixer::speakerCount);
    listener.mix(samples);
    Sound sound{.speakers = Mixer::speakerCount, .rate = sampleRate};
    for (const std::int16_t sample : samples)
        sound.samples.push_back(static_cast<float>(sample) / 32768.f);
    return sound;
}

Sound band(const Sound& sound, double lowHertz, double highHertz) {
    // How far a smoothing filter moves towards its input with each sample. At 1000 Hz and a rate
    // of 48000 it is about 0.12; at 0 Hz it is 0, so nothing is taken off the bottom.
    const auto share = [&](double hertz) { return 1 - std::exp(-2 * std::numbers::pi * hertz / sound.rate); };
    Sound passed = sound;
    for (int speaker = 0; speaker < sound.speakers; ++speaker) {
        // Begins at zero for each speaker, so that one channel does not leak into the next.
        double low = 0;
        double lower = 0;
        for (std::size_t at = speaker; at < passed.samples.size(); at += sound.speakers) {
            // Twice below the top, less what lies under the bottom.
            low += (sound.samples[at] - low) * share(highHertz);
            lower += (low - lower) * share(highHertz);
            passed.samples[at] = static_cast<float>(lower);
        }
        // This pass reads what the first one wrote, so the bottom is taken from the sound already
        // cut at the top.
        double bottom = 0;
        double underBottom = 0;
        for (std::size_t at = speaker; at < passed.samples.size(); at += sound.speakers) {
            bottom += (passed.samples[at] - bottom) * share(lowHertz);
            underBottom += (bottom - underBottom) * share(lowHertz);
            passed.samples[at] -= static_cast<float>(underBottom);
        }
    }
    return passed;
}

Sound readWav(const std::string& path) {
    const std::string bytes = files::read(path);
    Sound sound;
    // A failed expectation marks the test but does not stop this function, so the returns below
    // are what keeps it from reading beyond a short file.
    EXPECT_TRUE(bytes.size() >= 44 && bytes.starts_with("RIFF") && bytes.substr(8, 8) == "WAVEfmt ") << path;
    if (bytes.size() < 44)
        return sound;
    EXPECT_EQ(readWord(bytes, 20, 2), 1u) << path << " holds no plain samples";
    EXPECT_EQ(readWord(bytes, 34, 2), 16u) << path << " is not of 16 bits";
    sound.speakers = static_cast<int>(readWord(bytes, 22, 2));
    sound.rate = static_cast<int>(readWord(bytes, 24, 4));
    // The first chunk follows the 12 bytes of the RIFF header. With a format chunk of 16 bytes the
    // next one begins at 12 + 8 + 16 = 36.
    std::size_t chunk = 12;
    while (chunk + 8 <= bytes.size() && bytes.substr(chunk, 4) != "data")
        chunk += 8 + readWord(bytes, chunk + 4, 4);
    EXPECT_LE(chunk + 8, bytes.size()) << path << " has no samples";
    if (chunk + 8 > bytes.size())
        return sound;
    // Limited to the bytes that are there, in case the header announces more than the file holds.
    const std::size_t size = std::min<std::size_t>(readWord(bytes, chunk + 4, 4), bytes.size() - chunk - 8);
    // The cast to 16 bits brings the sign back, 65535 becoming -1. A single byte left at the end
    // is ignored.
    for (std::size_t at = chunk + 8; at + 2 <= chunk + 8 + size; at += 2)
        sound.samples.push_back(static_cast<float>(static_cast<std::int16_t>(readWord(bytes, at, 2))) / 32768.f);
    return sound;
}

} // namespace korvanth
