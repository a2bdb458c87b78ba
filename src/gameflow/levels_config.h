// The levels of one game mode, as the levels configuration lists them:
//
//     [{"gameMode": "default", "levels": [{"rows": 5, "title": "First"}]}]
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth::main {

/// The keys of a level mean what their readers make of them. A text is held as it reads, any other value as JSON.
using LevelEntry = std::map<std::string, std::string, std::less<>>;

struct LevelsConfig {
    std::string gameMode;
    std::vector<LevelEntry> levels;

    /// Throws for a text that is not such a list.
    static std::vector<LevelsConfig> parseList(std::string_view text);
};

} // namespace korvanth::main
