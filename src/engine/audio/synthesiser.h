// Every sound of the games is computed from a short recipe: a few voices, each playing a line of notes on one wave.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace korvanth {

/// Samples per second.
inline constexpr int sampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    /// In hertz: several for a chord, none for a rest.
    std::vector<float> pitches;
    float beats = 1;
};

/// Reads a line such as `C5 F#4:2 - A3+C4+E4:4 180`: pitches by name or in hertz, joined by `+` for a chord, `-` for a
/// rest, and after a colon the length in beats. Gives nothing if any word is no note.
std::optional<std::vector<Note>> parseNotes(std::string_view line);

struct Voice {
    Wave wave = Wave::Sine;
    std::vector<Note> notes;
    int repeat = 1;
    float volume = 1;
    /// Semitones by which each note glides over its length.
    float slide = 0;
    /// Semitones by which each note wavers.
    float vibrato = 0;
    /// Seconds in which a note swells.
    float attack = 0.004f;
    /// Seconds in which a note falls to a third of its volume; 0 holds it.
    float decay = 0;
    /// Seconds for which a note rings on after its length.
    float release = 0.02f;
    /// Hertz above which the sound is muffled; 0 leaves it bright.
    float muffle = 0;
};

struct Recipe {
    std::vector<Voice> voices;
    /// Seconds per beat.
    float beat = 0.1f;
    float volume = 0.25f;
    /// A tune that repeats ends on its last beat; what rings on is heard at the start of the next pass.
    bool loop = false;

    /// In seconds.
    float length() const;
};

/// One channel of samples between -1 and 1; the same recipe always gives the same ones.
struct Samples {
    /// The sound as it is first heard.
    std::vector<float> first;
    /// For a tune that repeats, each later pass, which opens with what rang on at the end of the one before; empty
    /// for any other sound.
    std::vector<float> again;
};

Samples synthesise(const Recipe& recipe);

} // namespace korvanth
