/*
 * Keeps the balance in the loaded save: one edition check picks experience or pesos for reads,
 * costs and gains alike. Only the pesos path heeds the in-game flag, which applies the same change
 * to the running level when there is one.
 */
#include "progression/currency.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "engine/math/counting.h"
#include "gameflow/game_manager.h"

namespace korvanth::Currency {
namespace {

/// Rewards are given in coins, which experience outnumbers by far.
constexpr int experiencePerCoin = 10;

Save& save() {
    return SaveManager::Instance->loadedSaveData;
}

bool paysInExperience() {
    return isEdition(Editions::tembrel);
}

void addCoins(int amount, bool updateInGameCurrency) {
    save().pesos = addClamped(save().pesos, amount);
    if (GameManager* game = GameManager::instance; game && updateInGameCurrency)
        game->setPesos(addClamped(game->pesos(), amount));
}

} // namespace

int getCurrentCurrency() {
    return paysInExperience() ? save().experience : save().pesos;
}

void reduceCurrency(int amount, bool updateInGameCurrency) {
    if (paysInExperience())
        save().experience = addClamped(save().experience, -amount);
    else
        addCoins(-amount, updateInGameCurrency);
}

void increaseCurrency(int amount, bool updateInGameCurrency) {
    // Widened to 64 bits before multiplying, so a large amount cannot overflow an int. A gain of 5
    // adds 50 experience, while reducing by 5 takes just 5.
    if (paysInExperience())
        save().experience = addClamped(save().experience, std::int64_t{amount} * experiencePerCoin);
    else
        addCoins(amount, updateInGameCurrency);
}

} // namespace korvanth::Currency
