// The hub of the governance game: the realm's four stats, the challenge panel, and a run that is a cut-down survival
// one. It works beside a `GameManager`, which keeps the menus' pauses and receives the rewards of ads.
//
// Its sources, by concern: vexhallow_game_manager.cpp (settings, stats, challenges) and _run.
#pragma once

#include "engine/math/color.h"
#include "engine/render/volume.h"
#include "gameflow/experience_table.h"
#include "gameflow/map/level_map.h"
#include "games/governance/challenge.h"

namespace korvanth {

class FloatingText;
class Light2D;
class Player;
class SaveManager;
class VexhallowUIManager;
class VirtualCamera;
class Weapon;

class VexhallowGameManager : public Component, public LevelMap {
public:
    enum class GameMode { Game, MapEditor };

    static inline Ref<VexhallowGameManager> instance;

    std::string gameName;
    GameMode gameMode = GameMode::Game;
    bool logEnabled = false;
    bool isMobile = false;
    bool networkingEnabled = true;
    bool heartbeatEnabled = true;

    /// The panel's list, which starts again after its last.
    std::vector<VexhallowChoiceChallenge> challenges;
    int currentChallengeIdx = 0;

    int experience = 0;
    ExperienceTable xpTable;
    std::vector<int> weaponPrices;
    int maxReviveTimes = 2;
    int currentReviveTimes = 0;
    bool showPortalWhenLevelFinishing = false;

    // The scene. Any of these may be empty.

    Ref<Player> player;
    Ref<Weapon> weapon;
    Ref<VexhallowUIManager> UIManager;
    Ref<korvanth::SaveManager> SaveManager;
    Ref<Object> touchPad, levelFinishedPortal;
    Ref<Light2D> globalLight;
    Ref<VirtualCamera> bossCamera;
    Ref<Volume> volume, pauseVolume, playerDamagedVolume;
    VolumeProfile mainVolumeProfile, pauseVolumeProfile, playerDamagedVolumeProfile;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;

    // The stats have no bounds. Setting one of them, the coins or the kills refreshes the interface.

    int food() const { return food_; }
    void setFood(int food) { change(food_, food); }
    int economy() const { return economy_; }
    void setEconomy(int economy) { change(economy_, economy); }
    int people() const { return people_; }
    void setPeople(int people) { change(people_, people); }
    int military() const { return military_; }
    void setMilitary(int military) { change(military_, military); }
    int pesos() const { return pesos_; }
    void setPesos(int pesos) { change(pesos_, pesos); }
    int killCount() const { return killCount_; }
    void setKillCount(int count) { change(killCount_, count); }

    /// A result that names no stat changes nothing.
    void applyChoice(const ChoiceResult& result);
    void fillChallengeUI();

    void OnUIChange();
    FloatingText* ShowText(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                           float duration, bool ignoreTimeScale = false);

    /// These pauses do not nest: any resumption returns to normal speed.
    void PauseGame();
    void ResumeGame();

    bool TryUpgradeWeapon();
    int GetCurrentLevel() const { return xpTable.levelFor(experience); }
    int GetXPToLevel(int level) const { return xpTable.experienceToFinish(level); }
    void GrantXP(int xp);
    Routine OnLevelUp(int levels);

    void LoadState();
    void SaveState(float rewardRatio);

    int remainingReviveCount() const { return maxReviveTimes - currentReviveTimes; }
    void tryRevive();
    void playAds();
    void Respawn();

    void LevelFinished();
    Routine showLevelFinishedPortal();
    /// Always to the first scene after the menu.
    void Restart();
    void LevelNotFinishBackToMainMenu();
    void BackToMainMenu(float rewardRatio);

private:
    void change(int& counter, int value);

    void setUpScene();
    void shareReviveLimit();
    void leaveRunFor(int buildIndex);

    int food_ = 0;
    int economy_ = 0;
    int people_ = 0;
    int military_ = 0;
    int pesos_ = 0;
    int killCount_ = 0;
};

} // namespace korvanth
