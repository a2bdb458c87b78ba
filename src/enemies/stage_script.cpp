#include "enemies/stage_script.h"

#include "engine/system/text.h"

namespace korvanth {
namespace {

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

} // namespace

StageScript::StageScript(std::string_view text) {
    for (const std::string& line : split(text, '\n')) {
        if (isBlank(line))
            continue;
        const std::vector<std::string> fields = split(line, ',');
        if (const std::optional<float> seconds = fields.size() > 1 ? tryParseFloat(fields[1]) : std::nullopt)
            lines.push_back({fields[0], *seconds});
        else
            faults.push_back("malformed stage line \"" + line + "\": expected command,seconds");
    }
}

void StageScript::Line::apply(bool& enableStrike, bool& enableWeaponAttack) const {
    for (const Command& known : commands) {
        if (known.name == command) {
            enableStrike = known.enableStrike;
            enableWeaponAttack = known.enableWeaponAttack;
        }
    }
}

} // namespace korvanth
