/*
 * Gives the wallet's pages their common opening steps and the balance display, and exposes the
 * refresh operations to scenes.
 */
#include "progression/wallet_page.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "platform/help_server.h"
#include "progression/currency.h"

namespace korvanth {

void WalletPage::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, coinText, adsLoadingDialog, adsNotWorkingConfirmDialog);
}

void WalletPage::open(std::string api) {
    // The load comes first, so that the balance shown and the one reported are both read after it.
    // Anything changed in memory but not yet saved may be lost here, so save before opening a
    // page.
    SaveManager::Instance->LoadGame(false);
    showBalance();
    const ApiParameters report{{"coin_balance", std::to_string(Currency::getCurrentCurrency())}};
    startRoutine(Util::callApi(std::move(api), report));
}

void WalletPage::showBalance() {
    showNumber(coinText, Currency::getCurrentCurrency());
}

void UpgradePage::describe(Schema& schema) {
    WalletPage::describe(schema);
    KORVANTH_OPERATIONS(schema, &UpgradePage::UpdateUI);
}

void CharacterChoosePage::describe(Schema& schema) {
    WalletPage::describe(schema);
    KORVANTH_OPERATIONS(schema, &CharacterChoosePage::UIUpdate);
}

} // namespace korvanth
