#include "weapons/bullet_pattern.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

#include <stdexcept>

namespace korvanth {
namespace {

constexpr std::string_view blockSeparator = "----";

/// A stage's script drops its separator lines; anywhere else they stay, as lines that fire a plain salvo.
PatternLines cutLines(std::string_view text, bool dropSeparators) {
    PatternLines lines;
    for (const std::string& line : split(text, '\n')) {
        if (isBlank(line) || line.starts_with('#') || (dropSeparators && line.starts_with(blockSeparator)))
            continue;
        PatternLine& commands = lines.emplace_back();
        for (const std::string& piece : split(line, ','))
            commands.push_back(PatternCommand::read(piece));
    }
    return lines;
}

std::string report(const PatternCommand& command, std::string_view fault) {
    return fmt::format("bullet pattern command \"{}\": {}", command.text, fault);
}

} // namespace

void PatternCommand::run(Salvo& salvo) const {
    if (!fault.empty())
        throw std::invalid_argument(report(*this, fault));
    try {
        if (apply)
            apply(salvo, value);
    } catch (const std::exception& error) {
        throw std::runtime_error(report(*this, error.what()));
    }
}

PatternLines cutPattern(std::string_view text) {
    return cutLines(text, false);
}

StagePattern::StagePattern(std::string_view text) : whole(std::make_shared<const PatternLines>(cutLines(text, true))) {
    for (const std::string& block : split(text, blockSeparator))
        blocks.push_back(std::make_shared<const PatternLines>(cutPattern(block)));
}

std::vector<std::string> findPatternFaults(std::string_view text) {
    std::vector<std::string> faults;
    for (const PatternLine& line : cutLines(text, true))
        for (const PatternCommand& command : line) {
            if (!command.fault.empty())
                faults.push_back(report(command, command.fault));
            else if (!command.apply && !command.text.empty())
                faults.push_back(report(command, "there is no such key"));
        }
    return faults;
}

} // namespace korvanth
