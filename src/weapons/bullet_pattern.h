// The text of a bullet pattern, cut into lines and commands (see docs/bullet-patterns.md). Values are read once, when
// the text is cut; a malformed command keeps its fault and fails only when a salvo reaches it.
#pragma once

#include "core/script_text.h"
#include "enemies/position_expression.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace korvanth {

struct Salvo;

/// A command's value. The command's key decides which of the fields it fills.
struct PatternValue {
    float number = 0;
    int integer = 0;
    bool flag = false;
    std::vector<float> numbers;
    std::vector<int> integers;
    PositionExpression position;
    std::string text;
};

struct PatternCommand {
    /// As written, for reports.
    std::string text;
    /// The key as the language names it, without alias; empty for a key that the language does not have.
    std::string_view key;
    /// Null for a key that the language does not have; such a command is ignored.
    void (*apply)(Salvo&, const PatternValue&) = nullptr;
    PatternValue value;
    /// Why the value could not be read; empty if it could.
    std::string fault;

    /// Reads a piece of a line, such as "bc=5".
    static PatternCommand read(std::string_view piece);
    /// Throws, naming the command, if it cannot be carried out.
    void run(Salvo& salvo) const;
};

using PatternLine = std::vector<PatternCommand>;
using PatternLines = std::vector<PatternLine>;

/// Every line that is neither blank nor a comment.
PatternLines cutPattern(std::string_view text);

/// The pattern of one of an enemy's stages, both whole and as the blocks between its "----" lines.
struct StagePattern {
    explicit StagePattern(std::string_view text);

    std::shared_ptr<const PatternLines> whole;
    std::vector<std::shared_ptr<const PatternLines>> blocks;
};

/// One for each command that is malformed or has an unknown key.
std::vector<ScriptFault> findPatternFaults(std::string_view text);

/// The words of the language: its commands by their full keys, and the forms that a position may take.
struct PatternWords {
    std::set<std::string> commands;
    std::set<std::string> positionForms;
};
/// Every word that the language has.
PatternWords allPatternWords();
/// Every key, aliases included.
std::vector<std::string> patternKeys();
/// The words that a text uses; an alias counts as its command.
PatternWords patternWordsIn(std::string_view text);

} // namespace korvanth
