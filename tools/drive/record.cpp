/*
 * Takes sound from the mixer in step with a simulated clock and, while a recording is open, keeps
 * the samples and later writes them as a WAV file. Each call to listenUntil mixes just the frames
 * that the clock has gained, whether or not they are recorded. Samples stay in memory until
 * finish, which the destructor and a new recording also call.
 */
#include "record.h"

#include "engine/audio/synthesiser.h"
#include "engine/system/files.h"

#include <fmt/core.h>

#include <cmath>

namespace korvanth::drive {
namespace {

constexpr int bytesPerSample = 2;

// Puts the lowest byte first, as WAV wants: 36 in 4 bytes becomes 24 00 00 00 in hexadecimal.
void putWord(std::string& bytes, std::uint32_t word, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((word >> (8 * i)) & 0xff));
}

std::string wavFile(const std::vector<std::int16_t>& samples) {
    // What stands between the file's size field and the samples: 4 bytes for WAVE, 8 + 16 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t headerAfterSize = 36;
    constexpr std::uint32_t formatSize = 16;
    constexpr std::uint32_t plainSamples = 1;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::string bytes = "RIFF";
    putWord(bytes, headerAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    putWord(bytes, formatSize, 4);
    putWord(bytes, plainSamples, 2);
    putWord(bytes, Mixer::speakerCount, 2);
    putWord(bytes, sampleRate, 4);
    putWord(bytes, sampleRate * Mixer::speakerCount * bytesPerSample, 4);
    putWord(bytes, Mixer::speakerCount * bytesPerSample, 2);
    putWord(bytes, bytesPerSample * 8, 2);
    bytes += "data";
    putWord(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        putWord(bytes, static_cast<std::uint16_t>(sample), bytesPerSample);
    return bytes;
}

} // namespace

Speakers::~Speakers() {
    try {
        finish();
    } catch (const std::exception& problem) {
        fmt::print(stderr, "korvanth-drive: {}\n", problem.what());
    }
}

void Speakers::listenUntil(double seconds) {
    // Rounded from the whole time, not from each step, so that rounding errors do not add up.
    const long long due = std::llround(seconds * sampleRate);
    if (due <= frames_)
        return;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(due - frames_) * Mixer::speakerCount);
    listener_.mix(samples);
    frames_ = due;
    if (recording_)
        recording_->samples.insert(recording_->samples.end(), samples.begin(), samples.end());
}

void Speakers::record(std::string path) {
    finish();
    recording_ = Recording{std::move(path), {}};
}

void Speakers::finish() {
    if (!recording_)
        return;
    // Emptied before writing, so that the destructor does not try again after a failed write.
    const std::optional<Recording> ended = std::exchange(recording_, std::nullopt);
    if (const auto slash = ended->path.rfind('/'); slash != std::string::npos)
        files::makeFolders(ended->path.substr(0, slash + 1));
    files::write(ended->path, wavFile(ended->samples));
}

} // namespace korvanth::drive
