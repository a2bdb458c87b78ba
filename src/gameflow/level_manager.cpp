/*
 * Publishes the first level manager as Instance, parses the levels configuration at start and
 * selects the entries of the current game mode. A later change of mode can select again from the
 * parsed lists, without parsing the text anew.
 */
#include "gameflow/level_manager.h"

#include "engine/scene/schema.h"
#include "engine/system/text.h"

#include <algorithm>

namespace korvanth::main {
namespace {

constexpr std::string_view defaultMode = "default";
/// The game manager, and much else, asks for the choices when it starts.
constexpr int creationPriority = -150;

} // namespace

void LevelManager::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(creationPriority);
    KORVANTH_SETTINGS(schema, defaultDifficulty, difficulty_, charIndex_, skinIndex_, gameMode_, defaultWeaponName,
                      level, levelsConfigText, needReloadLevelsConfigIfGameModeChanged, timeMode);
    KORVANTH_OPERATIONS(schema, &LevelManager::reloadLevelsConfig);
    schema.property("gameMode", &LevelManager::gameMode, &LevelManager::setGameMode);
    schema.property("difficultyRatio", &LevelManager::difficultyRatio);
}

void LevelManager::onCreate() {
    // A second manager does not replace the first, so the choices made earlier stay in force.
    if (!Instance)
        Instance = this;
}

void LevelManager::start() {
    if (isBlank(levelsConfigText))
        return;
    configurations_ = LevelsConfig::parseList(levelsConfigText);
    reloadLevelsConfig();
}

std::vector<std::string> LevelManager::check(const LevelManager& manager) {
    try {
        // Blank text is accepted, as start accepts it too.
        if (!isBlank(manager.levelsConfigText))
            LevelsConfig::parseList(manager.levelsConfigText);
        return {};
    } catch (const std::exception& fault) {
        return {fmt::format("levelsConfigText: {}", fault.what())};
    }
}

float LevelManager::difficultyRatio() const {
    // The casts keep the fraction: 50 against a default of 100 gives 0.5, where whole numbers
    // would give 0. The default must not be 0.
    return static_cast<float>(difficulty_) / static_cast<float>(defaultDifficulty);
}

std::string LevelManager::getDifficultyReadableText() const {
    return difficulty_ < defaultDifficulty ? "简单" : "普通";
}

void LevelManager::setGameMode(const std::string& mode) {
    // Stores the new mode and compares the old one in a single step, so setting the same mode
    // again does not reload.
    if (std::exchange(gameMode_, mode) != mode && needReloadLevelsConfigIfGameModeChanged)
        reloadLevelsConfig();
}

void LevelManager::reloadLevelsConfig() {
    const bool wantsDefault = isBlank(gameMode_) || trim(gameMode_) == defaultMode;
    const auto match = std::ranges::find_if(configurations_, [&](const LevelsConfig& configuration) {
        // Blank and "default" both select the default list, even with spaces around them. Other
        // modes must match exactly, and the first match wins.
        return (wantsDefault && configuration.gameMode == defaultMode) ||
               (!gameMode_.empty() && configuration.gameMode == gameMode_);
    });
    if (match != configurations_.end())
        levelsConfig = match->levels;
    Log::info("levelsConfig.Count: {}", levelsConfig.size());
}

} // namespace korvanth::main
