#include "core/script_text.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

#include <stdexcept>

namespace korvanth::Util {
namespace {

std::vector<std::string> commandsAndTags(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& piece : split(text, '\n'))
        if (std::string line = trim(piece); !line.empty() && !line.starts_with("----"))
            lines.push_back(std::move(line));
    return lines;
}

bool isTag(const std::string& line) {
    return line.starts_with('#');
}

} // namespace

std::vector<std::string> parseStringList(std::string_view text) {
    std::vector<std::string> lines = commandsAndTags(text);
    std::erase_if(lines, isTag);
    return lines;
}

std::map<std::string, int> parseStringListGotoPos(std::string_view text) {
    std::map<std::string, int> tags;
    int commands = 0;
    for (const std::string& line : commandsAndTags(text)) {
        if (isTag(line)) {
            Log::info("met # started line: {}, lineNo: {}", line, commands);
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
    const std::string_view offset = str.substr(axisLength);
    return offset.starts_with('+') ? parseFloat(offset.substr(1)) : 0;
}

} // namespace korvanth::Util
