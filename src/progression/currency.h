// The player's spendable balance: coins, or experience in the wooden-fish edition. Nothing here saves the game or
// checks the balance; buyers do both.
#pragma once

namespace korvanth::Currency {

int getCurrentCurrency();
/// `updateInGameCurrency` changes the coins of the running level too.
void reduceCurrency(int amount, bool updateInGameCurrency);
void increaseCurrency(int amount, bool updateInGameCurrency);

} // namespace korvanth::Currency
