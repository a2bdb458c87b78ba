// Carries the player's choices from the menu into the levels, and holds the levels configuration: one list of level
// entries for each game mode.
#pragma once

#include "engine/scene/component.h"
#include "gameflow/levels_config.h"

namespace korvanth::main {

class LevelManager : public Component {
public:
    enum class LevelEndResult { Win, Lose };
    enum class LevelTimeMode { M10, M20, M30, UNLIMITED };

    static inline Ref<LevelManager> Instance;

    /// The difficulty that counts as ratio 1.
    int defaultDifficulty = 100;
    std::string defaultWeaponName;
    int level = 0;
    /// JSON; see `LevelsConfig`.
    std::string levelsConfigText;
    /// The entries of the current game mode.
    std::vector<LevelEntry> levelsConfig;
    bool needReloadLevelsConfigIfGameModeChanged = true;
    LevelTimeMode timeMode = LevelTimeMode::M10;

    /// That of the level manager, or 1 when there is none.
    static float currentDifficultyRatio() { return Instance ? Instance->difficultyRatio() : 1; }

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    /// What is wrong with the levels configuration, if anything.
    static std::vector<std::string> check(const LevelManager& manager);

    int difficulty() const { return difficulty_; }
    void setDifficulty(int difficulty) { difficulty_ = difficulty; }
    float difficultyRatio() const;
    std::string getDifficultyReadableText() const;

    int charIndex() const { return charIndex_; }
    void setCharIndex(int index) { charIndex_ = index; }
    int skinIndex() const { return skinIndex_; }
    void setSkinIndex(int index) { skinIndex_ = index; }

    /// Blank stands for "default".
    const std::string& gameMode() const { return gameMode_; }
    void setGameMode(const std::string& mode);
    /// Selects the entries of the current mode. A mode that has none keeps the last selection.
    void reloadLevelsConfig();

private:
    int difficulty_ = 100;
    int charIndex_ = 0;
    int skinIndex_ = 0;
    std::string gameMode_;
    std::vector<LevelsConfig> configurations_;
};

} // namespace korvanth::main
