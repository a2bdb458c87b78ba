// Every reader of a text that reaches the game from outside, under one name each, for the fuzzers and for the test
// that replays what they found. A reader may refuse a text by throwing, as its callers expect; it must never crash,
// hang, offend a sanitizer or break a promise of its own, which `Broken` reports.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvanth::fuzz {

struct Reader {
    const char* name;
    /// A sound text, the first seed of the corpus.
    std::string (*sample)();
    /// Whether the text was taken as sound. Throws for a refused one.
    bool (*accepts)(const std::string& text);
};

/// A fault of the reader, as opposed to a refusal of the text.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

std::span<const Reader> readers();
/// Null for an unknown name.
const Reader* readerNamed(std::string_view name);

enum class Outcome { Accepted, Refused, Broken };
/// Runs the reader on the text. A refusal is no fault; a broken promise gives its message in `fault`.
Outcome feed(const Reader& reader, const std::string& text, std::string* fault = nullptr);

/// Where a reader's corpus is kept, from the project's root.
std::string corpusFolder(const Reader& reader);

} // namespace korvanth::fuzz
