// The governance manager's settings, the realm's stats and the challenge panel.
#include "games/governance/vexhallow_game_manager.h"

#include "actors/player.h"
#include "core/save_manager.h"
#include "engine/render/light_2d.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/schema.h"
#include "games/governance/vexhallow_ui_manager.h"
#include "weapons/weapon.h"

namespace korvanth {

// Exposes the manager's state by name: settings for the fields, properties for values that go
// through methods, and operations for what can be called.
void VexhallowGameManager::describe(Schema& schema) {
    using Self = VexhallowGameManager;
    Component::describe(schema);
    describeMap(schema);
    KORVANTH_SETTINGS(schema, gameName, gameMode, logEnabled, isMobile, networkingEnabled, heartbeatEnabled);
    KORVANTH_SETTINGS(schema, food_, economy_, people_, military_, pesos_, challenges, currentChallengeIdx);
    KORVANTH_SETTINGS(schema, experience, xpTable, weaponPrices, maxReviveTimes, currentReviveTimes,
                      showPortalWhenLevelFinishing);
    KORVANTH_SETTINGS(schema, player, weapon, UIManager, SaveManager, touchPad, levelFinishedPortal, globalLight,
                      bossCamera, volume, pauseVolume, playerDamagedVolume, mainVolumeProfile, pauseVolumeProfile,
                      playerDamagedVolumeProfile);

    // These write through the setters, so a change made by property refreshes the interface,
    // unlike the bare fields with a trailing underscore above.
    schema.property("food", &Self::food, &Self::setFood);
    schema.property("economy", &Self::economy, &Self::setEconomy);
    schema.property("people", &Self::people, &Self::setPeople);
    schema.property("military", &Self::military, &Self::setMilitary);
    schema.property("pesos", &Self::pesos, &Self::setPesos);
    schema.property("killCount", &Self::killCount, &Self::setKillCount);
    // It has a getter only, because the value is computed as `maxReviveTimes` less
    // `currentReviveTimes`.
    schema.property("remainingReviveCount", &Self::remainingReviveCount);

    KORVANTH_OPERATIONS(schema, &Self::fillChallengeUI, &Self::PauseGame, &Self::ResumeGame, &Self::TryUpgradeWeapon,
                        &Self::GrantXP, &Self::LoadState, &Self::SaveState, &Self::tryRevive, &Self::playAds,
                        &Self::Respawn, &Self::LevelFinished, &Self::Restart, &Self::LevelNotFinishBackToMainMenu,
                        &Self::BackToMainMenu);
    // SaveMap and UndoMap are inherited, so a pointer to either would have the base class's type;
    // the lambdas take Self instead.
    schema.operation("SaveMap", [](Self& self) { self.SaveMap(); });
    schema.operation("UndoMap", [](Self& self) { self.UndoMap(); });
}

// The one path by which the setters, applyChoice() and GrantXP() write a counter. The value is
// stored before the refresh, because UIUpdate() reads the counters back from this manager.
void VexhallowGameManager::change(int& counter, int value) {
    counter = value;
    OnUIChange();
}

// The pairs hold references, so a match writes the member itself. With `food_` at 30, "food-10"
// arrives as "food" and -10 and leaves 20. Names must match exactly, and without a match the
// interface is not refreshed either.
void VexhallowGameManager::applyChoice(const ChoiceResult& result) {
    const std::pair<std::string_view, int&> stats[] = {
        {"food", food_}, {"economy", economy_}, {"people", people_}, {"military", military_}};
    for (const auto& [name, stat] : stats)
        if (name == result.stat)
            change(stat, stat + result.amount);
}

// Shows the current challenge and keeps the panel going: each click applies its result, moves the
// index on and calls this again for the next one.
void VexhallowGameManager::fillChallengeUI() {
    if (challenges.empty() || !UIManager)
        return;
    // Wrapping happens here, not at the increment, so an index that came from the settings is
    // covered too. After the last of 3 challenges the index is 3 and becomes 0; unwrapped, at()
    // would throw.
    currentChallengeIdx %= static_cast<int>(challenges.size());
    const auto answer = [this](const std::string& result) {
        applyChoice(ChoiceResult::parse(result));
        ++currentChallengeIdx;
        fillChallengeUI();
    };
    challenges.at(currentChallengeIdx)
        .show(UIManager->challengeDescriptionText, UIManager->choiceButtons, *this, answer);
}

// Setters may run while no interface is attached; the new value is then stored without being
// shown.
void VexhallowGameManager::OnUIChange() {
    if (UIManager)
        UIManager->UIUpdate();
}

// Gives null without an interface, so callers that use the returned text must check it.
FloatingText* VexhallowGameManager::ShowText(const std::string& msg, int fontSize, Color color, Vec3 position,
                                             Vec3 motion, float duration, bool ignoreTimeScale) {
    return UIManager ? UIManager->ShowText(msg, fontSize, color, position, motion, duration, nullptr, ignoreTimeScale)
                     : nullptr;
}

} // namespace korvanth
