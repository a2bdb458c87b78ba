/*
 * Parses lines of notes and computes a recipe's samples. `synthesise` lets `addVoice` walk through
 * each voice's notes, and `addTone` adds every pitch to one shared buffer, drawing the raw wave
 * from an `Oscillator` and shaping it. What rings on past the recipe's length is cut off, or
 * folded into the later passes of a loop.
 */
#include "engine/audio/synthesiser.h"

#include "engine/math/vector.h"
#include "engine/system/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvanth {
namespace {

constexpr float semitonesPerOctave = 12;
constexpr float vibratoHertz = 6;
/// Pitch changes slowly enough to be worked out only once in this many samples.
constexpr int samplesPerPitchChange = 32;

// An empty optional compares as less than any number, so one test turns away both unreadable words
// and numbers that are not above 0.
std::optional<float> parsePositive(std::string_view word) {
    const std::optional<float> number = tryParseFloat(word);
    return number > 0 ? number : std::nullopt;
}

// Twelve semitones double the pitch: 440 becomes 880, and -12 makes it 220.
float transposed(float hertz, float semitones) {
    return hertz * std::exp2(semitones / semitonesPerOctave);
}

// A letter's place in the string is its semitone, with dots where the sharps lie. "A4" is 4 * 12 +
// 9 = 57 semitones above C0, about 440 Hz. A word that does not begin with A to G is read as
// hertz. The octave must be above 0.
std::optional<float> parsePitch(std::string_view word) {
    constexpr std::string_view letterBySemitone = "C.D.EF.G.A.B";
    constexpr float hertzOfC0 = 16.3516f;
    if (word.empty() || word[0] < 'A' || word[0] > 'G')
        return parsePositive(word);
    const auto semitone = static_cast<float>(letterBySemitone.find(word[0]));
    const bool sharp = word.substr(1).starts_with('#');
    const std::optional<float> octave = parsePositive(word.substr(sharp ? 2 : 1));
    if (!octave)
        return std::nullopt;
    return transposed(hertzOfC0, *octave * semitonesPerOctave + semitone + (sharp ? 1 : 0));
}

// "A3+C4:4" is two pitches for four beats, and "C5" lasts one beat. A rest, "-", has beats but no
// pitches, so it only moves time on.
std::optional<Note> parseNote(std::string_view word) {
    const std::size_t colon = word.find(':');
    const std::optional<float> beats = colon == word.npos ? 1 : parsePositive(word.substr(colon + 1));
    if (!beats)
        return std::nullopt;
    Note note{.beats = *beats};
    if (word.substr(0, colon) == "-")
        return note;
    for (const std::string& name : split(word.substr(0, colon), '+')) {
        const std::optional<float> pitch = parsePitch(name);
        if (!pitch)
            return std::nullopt;
        note.pitches.push_back(*pitch);
    }
    return note;
}

/// Squares and saws are read from cycles that hold only the harmonics that the samples can carry: computed directly, a
/// high note's upper harmonics fold back below half the sample rate as tones out of tune.
class BandLimitedCycles {
public:
    explicit BandLimitedCycles(Wave wave) {
        std::vector<float> sine(cycleLength);
        for (int i = 0; i < cycleLength; ++i)
            sine[i] = std::sin(2 * pi * static_cast<float>(i) / cycleLength);
        for (int band = 0; band < bandCount; ++band) {
            std::vector<float>& cycle = cycles_[band];
            cycle.assign(cycleLength + 1, 0);
            // Counted for the highest pitch of the band, so that lower ones fit too. A band whose
            // top lies above half the sample rate gets no harmonics and is silent.
            const int harmonics = std::min(cycleLength / 2 - 1, static_cast<int>(sampleRate / 2.f / topOf(band)));
            for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
                // Square: the odd harmonics at 4 / (pi n). Saw, rising from -1 to 1: all of them at -2 / (pi n).
                if (wave == Wave::Square && harmonic % 2 == 0)
                    continue;
                const float amplitude = (wave == Wave::Square ? 4 : -2) / (pi * static_cast<float>(harmonic));
                // Harmonic n is the same sine read n times as fast: harmonic 3 at i = 1000 takes
                // entry 3000 % 2048 = 952.
                for (int i = 0; i < cycleLength; ++i)
                    cycle[i] += amplitude * sine[(static_cast<std::size_t>(harmonic) * i) % cycleLength];
            }
            // Repeats the first entry, so that `at` can blend towards `index + 1` at the very end
            // of the cycle.
            cycle[cycleLength] = cycle[0];
        }
    }

    float at(float phase, float hertz) const {
        int band = 0;
        // 440 Hz uses band 8, whose top is about 453 Hz. Pitches above the last top stay in the
        // last band.
        while (band + 1 < bandCount && hertz > topOf(band))
            ++band;
        const float place = phase * cycleLength;
        const auto index = std::min(static_cast<int>(place), cycleLength - 1);
        const std::vector<float>& cycle = cycles_[band];
        return mix(cycle[index], cycle[index + 1], place - static_cast<float>(index));
    }

private:
    static constexpr int cycleLength = 2048;
    static constexpr float lowestTop = 20;
    /// Half an octave apart, so that a note keeps its harmonics up to at least a good 15 kHz.
    static constexpr float bandsPerOctave = 2;
    static constexpr int bandCount = 22;

    static float topOf(int band) { return lowestTop * std::exp2(static_cast<float>(band + 1) / bandsPerOctave); }

    std::array<std::vector<float>, bandCount> cycles_;
};

// The first call builds both tables. Initialising a static is guarded by the language, which
// matters because the mixer may synthesise on several threads at once; afterwards the tables are
// only read.
const BandLimitedCycles& cyclesOf(Wave wave) {
    static const BandLimitedCycles square(Wave::Square);
    static const BandLimitedCycles saw(Wave::Saw);
    return wave == Wave::Square ? square : saw;
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}

    // The phase runs on from sample to sample, so a change of pitch bends the wave without a jump.
    // Wrapping with `floor` also copes with a step of more than one cycle.
    float next(float hertz) {
        phase_ += hertz / sampleRate;
        if (phase_ >= 1) {
            phase_ -= std::floor(phase_);
            seed_ = seed_ * 1664525u + 1013904223u;
        }
        switch (wave_) {
        case Wave::Sine:
            return std::sin(2 * pi * phase_);
        case Wave::Triangle:
            return 4 * std::abs(phase_ - 0.5f) - 1;
        case Wave::Square:
        case Wave::Saw:
            return cyclesOf(wave_).at(phase_, hertz);
        case Wave::Noise: // One random level per cycle, so that noise has a pitch too.
            return static_cast<float>(static_cast<std::int32_t>(seed_)) / 0x1p31f;
        }
        return 0;
    }

private:
    Wave wave_;
    float phase_ = 0;
    /// Not the world's generator: whether a sound is heard must not change the game.
    std::uint32_t seed_ = 1;
};

int toSamples(float seconds) {
    return roundToInt(seconds * sampleRate);
}

/// The share of a value that is left after one sample, when it falls to a third in the given time.
float fading(float seconds) {
    return std::exp(-1 / (seconds * sampleRate));
}

// Climbs from 0 to 1. A duration of 0 gives 1 at once, without dividing by it.
float ramp(float elapsed, float duration) {
    return elapsed < duration ? elapsed / duration : 1;
}

void addTone(std::vector<float>& samples, const Voice& voice, float pitch, float start, float length) {
    // A decay of 0 holds the level for the whole note.
    const float decay = voice.decay > 0 ? fading(voice.decay) : 1;
    // A muffle of 3500 Hz makes a time of about 45 microseconds; 0 gives no inertia, and the wave
    // passes unchanged.
    const float inertia = voice.muffle > 0 ? fading(1 / (2 * pi * voice.muffle)) : 0;
    const int first = toSamples(start);
    // The release comes after the note's own length, so it overlaps what follows.
    const int count = toSamples(length + voice.release);
    Oscillator oscillator(voice.wave);
    float level = voice.volume;
    float hertz = pitch;
    float smoothed = 0;
    for (int i = 0; i < count; ++i, level *= decay) {
        const float time = static_cast<float>(i) / sampleRate;
        if (i % samplesPerPitchChange == 0)
            hertz = transposed(pitch, voice.slide * ramp(time, length) +
                                          voice.vibrato * std::sin(2 * pi * vibratoHertz * time));
        smoothed = mix(oscillator.next(hertz), smoothed, inertia);
        // The second ramp stays at 1 until the note's length is over. With a length of 0.2 and a
        // release of 0.1, at 0.25 half the release is left and the factor is 0.5.
        const float envelope = ramp(time, voice.attack) * ramp(length + voice.release - time, voice.release);
        const auto at = static_cast<std::size_t>(first + i);
        // The last release of a loop reaches past the buffer; growing it keeps that tail for
        // `synthesise`.
        if (at >= samples.size())
            samples.resize(at + 1);
        samples[at] += smoothed * level * envelope;
    }
}

void addVoice(std::vector<float>& samples, const Voice& voice, float beat) {
    float start = 0;
    // `start` counts beats and is not reset between rounds. The pitches of a chord share it.
    for (int round = 0; round < voice.repeat; ++round)
        for (const Note& note : voice.notes) {
            for (const float pitch : note.pitches)
                addTone(samples, voice, pitch, start * beat, note.beats * beat);
            start += note.beats;
        }
}

} // namespace

// One unreadable word spoils the whole line.
std::optional<std::vector<Note>> parseNotes(std::string_view line) {
    std::vector<Note> notes;
    for (const std::string& word : split(trim(line), ' ')) {
        std::optional<Note> note = parseNote(word);
        if (!note)
            return std::nullopt;
        notes.push_back(std::move(*note));
    }
    return notes;
}

// The longest voice decides. Four beats played twice at 0.06 seconds make 0.48, and a release of
// 0.1 makes it 0.58. A loop leaves the release out, or each pass would end in a gap.
float Recipe::length() const {
    float longest = 0;
    for (const Voice& voice : voices) {
        float beats = 0;
        for (const Note& note : voice.notes)
            beats += note.beats;
        longest = std::max(longest, beats * static_cast<float>(voice.repeat) * beat + (loop ? 0 : voice.release));
    }
    return longest;
}

Samples synthesise(const Recipe& recipe) {
    // At least one sample, so that the remainder below never divides by 0 and the mixer can loop
    // even an empty recipe.
    const auto length = static_cast<std::size_t>(std::max(1, toSamples(recipe.length())));
    std::vector<float> rung(length);
    for (const Voice& voice : recipe.voices)
        addVoice(rung, voice, recipe.beat);
    for (float& sample : rung)
        sample *= recipe.volume;
    Samples samples{{rung.begin(), rung.begin() + static_cast<std::ptrdiff_t>(length)}, {}};
    // With a length of 1000, sample 1005 is added to sample 5 of the later passes; a tail longer
    // than the loop wraps repeatedly. The first pass has no earlier one to ring on from. Without a
    // loop `again` stays empty, and the mixer repeats `first`.
    if (recipe.loop) {
        samples.again = samples.first;
        for (std::size_t i = length; i < rung.size(); ++i)
            samples.again[i % length] += rung[i];
    }
    // Clamped last, as the recipe's volume and the folded tail both change the sums.
    for (std::vector<float>* pass : {&samples.first, &samples.again})
        for (float& sample : *pass)
            sample = std::clamp(sample, -1.f, 1.f);
    return samples;
}

} // namespace korvanth
