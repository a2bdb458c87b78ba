/*
 * Parses the levels configuration into plain string maps, so that code reading a level needs no
 * JSON type.
 */
#include "gameflow/levels_config.h"

#include <nlohmann/json.hpp>

namespace korvanth::main {
namespace {

using nlohmann::json;

LevelEntry readEntry(const json& level) {
    LevelEntry entry;
    // With the header's example, `rows` is held as 5 and `title` as First; `dump` would keep the
    // quotes round a string.
    for (const auto& [key, value] : level.get_ref<const json::object_t&>())
        entry[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return entry;
}

} // namespace

std::vector<LevelsConfig> LevelsConfig::parseList(std::string_view text) {
    std::vector<LevelsConfig> configurations;
    for (const json& described : json::parse(text).get<json::array_t>()) {
        LevelsConfig& configuration = configurations.emplace_back();
        configuration.gameMode = described.value("gameMode", "");
        for (const json& level : described.value("levels", json::array_t()))
            configuration.levels.push_back(readEntry(level));
    }
    return configurations;
}

} // namespace korvanth::main
