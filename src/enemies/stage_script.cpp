/*
 * Parses a stage script into timed commands and turns a command into the two switches of an enemy.
 * One table serves the parser, the list of names and `apply`, so a new command needs only a new
 * row. Faults are collected rather than thrown, and parsing goes on with the next line.
 */
#include "enemies/stage_script.h"

#include "engine/content/node.h"
#include "engine/system/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvanth {
namespace {

// The state of both switches while the command lasts; `apply` sets the two together, so nothing
// carries over from the line before.
struct Command {
    std::string_view name;
    bool enableStrike;
    bool enableWeaponAttack;
};

constexpr Command commands[] = {
    {"onlyChase", false, false},
    {"strike", true, false},
    {"weaponAttack", false, true},
};

// Gives a pointer into the constant table, which stays valid, or null for an unknown name.
const Command* findCommand(std::string_view name) {
    const auto known = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const Command& command) { return command.name == name; });
    return known == std::end(commands) ? nullptr : known;
}

} // namespace

std::vector<std::string> StageScript::commandNames() {
    std::vector<std::string> names;
    for (const Command& command : commands)
        names.emplace_back(command.name);
    return names;
}

StageScript::StageScript(std::string_view text) {
    const std::vector<std::string> pieces = split(text, '\n');
    // The index counts blank lines too and starts at 0, so a fault points at the line's place in
    // the text.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::string& line = pieces[index];
        if (isBlank(line))
            continue;
        const std::vector<std::string> fields = split(line, ',');
        const std::string command = trim(fields[0]);
        const std::optional<float> seconds = fields.size() > 1 ? tryParseFloat(fields[1]) : std::nullopt;
        const auto refuse = [&](const std::string& reason) {
            faults.push_back({index, fmt::format("stage line \"{}\": {}", trim(line), reason)});
        };
        // "strike" alone has no number and is dropped here. "strik,-1" passes, collects both
        // faults below and is still kept.
        if (!seconds) {
            refuse("expected command,seconds");
            continue;
        }
        if (*seconds < 0)
            refuse("the seconds must not be negative");
        if (!findCommand(command))
            refuse(fmt::format("there is no command \"{}\"{}", command, suggestion(command, commandNames())));
        lines.push_back({command, *seconds});
    }
}

void StageScript::Line::apply(bool& enableStrike, bool& enableWeaponAttack) const {
    if (const Command* known = findCommand(command)) {
        enableStrike = known->enableStrike;
        enableWeaponAttack = known->enableWeaponAttack;
    }
}

} // namespace korvanth
