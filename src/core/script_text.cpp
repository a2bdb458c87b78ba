/*
 * Splits a script into trimmed commands and tags, and turns faults into messages that name their
 * place. One private reader decides which lines count, so the list of commands and the positions
 * of the tags always agree. Line indexes refer to the whole text, while tag positions count
 * commands only.
 */
#include "core/script_text.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth {

std::vector<std::string> placeFaults(const PlacedText& script, std::vector<ScriptFault> faults) {
    // The sort is stable so that several faults of one line keep the order in which they were
    // found.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const ScriptFault& a, const ScriptFault& b) { return a.line < b.line; });
    std::vector<std::string> placed;
    for (const ScriptFault& fault : faults)
        placed.push_back(script.placeOfLine(fault.line) + ": " + fault.message);
    return placed;
}

} // namespace korvanth

namespace korvanth::Util {
namespace {

std::vector<ScriptLine> commandsAndTags(std::string_view text) {
    std::vector<ScriptLine> lines;
    const std::vector<std::string> pieces = split(text, '\n');
    // Trimming comes before the tests, so indented rules and blank lines are skipped too. The
    // index still counts them, which keeps it usable for messages.
    for (std::size_t index = 0; index < pieces.size(); ++index)
        if (std::string line = trim(pieces[index]); !line.empty() && !line.starts_with("----"))
            lines.push_back({std::move(line), index});
    return lines;
}

bool isTag(const ScriptLine& line) {
    return line.text.starts_with('#');
}

} // namespace

std::vector<ScriptLine> numberedStringList(std::string_view text) {
    std::vector<ScriptLine> lines = commandsAndTags(text);
    std::erase_if(lines, isTag);
    return lines;
}

std::vector<std::string> parseStringList(std::string_view text) {
    std::vector<std::string> lines;
    for (ScriptLine& line : numberedStringList(text))
        lines.push_back(std::move(line.text));
    return lines;
}

std::map<std::string, int> parseStringListGotoPos(std::string_view text) {
    std::map<std::string, int> tags;
    int commands = 0;
    for (const ScriptLine& command : commandsAndTags(text)) {
        const std::string& line = command.text;
        if (isTag(command)) {
            Log::info("met # started line: {}, lineNo: {}", line, commands);
            // In "a", "#x", "b" the tag x gets 1, the index of "b". A tag after the last command
            // gets the number of commands, one past the end, and a repeated tag keeps its last
            // position.
            tags[trim(line.substr(1))] = commands;
        } else {
            ++commands;
        }
    }
    return tags;
}

float parsePlayerPositionOffset(std::string_view str) {
    constexpr std::size_t axisLength = 2;
    if (str.size() < axisLength)
        throw std::invalid_argument(fmt::format("\"{}\" is not a position near the player", str));
    // Drops the two letters of the axis without checking them: "px+2.5" leaves "+2.5", and the
    // number is read after the plus sign.
    const std::string_view offset = str.substr(axisLength);
    return offset.starts_with('+') ? parseFloat(offset.substr(1)) : 0;
}

} // namespace korvanth::Util
