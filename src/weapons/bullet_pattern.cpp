/*
 * Turns pattern scripts into lines of commands and checks them. Every reader goes through
 * forEachLine, which splits the text at line ends and commas, so running, fault finding and word
 * collecting agree on what a line is. Bad commands are kept when read: run throws on a recorded
 * fault, whereas findPatternFaults gathers all faults in the text without running anything.
 */
#include "weapons/bullet_pattern.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

#include <stdexcept>

namespace korvanth {
namespace {

constexpr std::string_view blockSeparator = "----";

/// Calls `visit(commands, index)` for each line that is neither blank nor a comment. A stage's script drops its
/// separator lines; anywhere else they stay, as lines that fire a plain salvo.
template <class Visit>
void forEachLine(std::string_view text, bool dropSeparators, Visit visit) {
    const std::vector<std::string> pieces = split(text, '\n');
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // The index counts from 0 over all lines, skipped ones included, so a fault reported with
        // it points at the right place in the script.
        const std::string& line = pieces[index];
        // A comment needs its # in the very first column; after leading spaces the line is read as
        // commands.
        if (isBlank(line) || line.starts_with('#') || (dropSeparators && line.starts_with(blockSeparator)))
            continue;
        PatternLine commands;
        for (const std::string& piece : split(line, ','))
            commands.push_back(PatternCommand::read(piece));
        visit(std::move(commands), index);
    }
}

PatternLines cutLines(std::string_view text, bool dropSeparators) {
    PatternLines lines;
    forEachLine(text, dropSeparators, [&](PatternLine commands, std::size_t) { lines.push_back(std::move(commands)); });
    return lines;
}

std::string report(const PatternCommand& command, std::string_view fault) {
    return fmt::format("bullet pattern command \"{}\": {}", command.text, fault);
}

} // namespace

void PatternCommand::run(Salvo& salvo) const {
    // Thrown outside the try block, so this report is not caught and wrapped in a second one.
    if (!fault.empty())
        throw std::invalid_argument(report(*this, fault));
    try {
        // A command without an action does nothing here. Unknown keys therefore go unnoticed at
        // run time and come to light only in findPatternFaults.
        if (apply)
            apply(salvo, value);
    } catch (const std::exception& error) {
        throw std::runtime_error(report(*this, error.what()));
    }
}

PatternLines cutPattern(std::string_view text) {
    return cutLines(text, false);
}

// The same text is cut twice. A line, a separator and another line give a whole of two lines, and
// two blocks of one line each; the line ends left around the separator are blank and drop out.
StagePattern::StagePattern(std::string_view text) : whole(std::make_shared<const PatternLines>(cutLines(text, true))) {
    for (const std::string& block : split(text, blockSeparator))
        blocks.push_back(std::make_shared<const PatternLines>(cutPattern(block)));
}

std::vector<ScriptFault> findPatternFaults(std::string_view text) {
    const std::vector<std::string> keys = patternKeys();
    std::vector<ScriptFault> faults;
    forEachLine(text, true, [&](const PatternLine& line, std::size_t index) {
        for (const PatternCommand& command : line) {
            // Taken from the command's text, so that an unknown key can be named in the message.
            // It is empty for a blank piece, such as the one after a trailing comma, which is not
            // reported.
            const std::string key = trim(split(command.text, '=')[0]);
            // A fault found while reading takes precedence, so a command is reported once at most.
            if (!command.fault.empty())
                faults.push_back({index, report(command, command.fault)});
            else if (!command.apply && !key.empty())
                faults.push_back(
                    {index, report(command, fmt::format("there is no key \"{}\"{}", key, suggestion(key, keys)))});
        }
    });
    return faults;
}

PatternWords patternWordsIn(std::string_view text) {
    PatternWords words;
    forEachLine(text, false, [&](const PatternLine& line, std::size_t) {
        for (const PatternCommand& command : line) {
            if (command.key.empty())
                continue;
            words.commands.emplace(command.key);
            for (const std::string_view form : command.value.position.formNames())
                words.positionForms.emplace(form);
            // Every bullet reference is entered under this one form, whatever its exact text.
            if (isBulletReference(command.value.text))
                words.positionForms.emplace("b[i]");
        }
    });
    return words;
}

} // namespace korvanth
