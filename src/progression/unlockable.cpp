/*
 * Carries a purchase from the button to the save, with an optional question in between. A click
 * reaches askForUnlock, which either calls unlock at once or opens the dialog with itself noted as
 * the asker. The dialog's confirmation then leads back to unlock, which charges, raises the event
 * that records the purchase, and saves.
 */
#include "progression/unlockable.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "core/translate_manager.h"
#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "progression/resources.h"

namespace korvanth {
namespace {

constexpr int toastFontSize = 12;
constexpr float toastSeconds = 2;
constexpr Vec3 toastMotion{0, 1, 0};

} // namespace

void Unlockable::describe(Schema& schema) {
    ShopItem::describe(schema);
    KORVANTH_SETTINGS(schema, itemName, unlockButton, uIMessageType, needPurchaseConfirm, purchaseConfirmDialog,
                      unlocked);
    KORVANTH_OPERATIONS(schema, &Unlockable::askForUnlock, &Unlockable::unlock);
}

void Unlockable::start() {
    if (needPurchaseConfirm && purchaseConfirmDialog)
        purchaseConfirmDialog->confirmed.add(*this, [this] {
            // Every item that shares the dialog hears its confirmation. Without this test, one
            // answer would try to buy all of them.
            if (purchaseConfirmDialog->asker == this)
                unlock();
        });
    if (unlockButton)
        unlockButton->onClick.add(*this, [this] { askForUnlock(); });
    showNumber(neededCoinText, neededCoin);
    // The resource display waits until the save is ready, whereas the coin price needs only the
    // item's own setting.
    if (needResourceCount)
        SaveManager::whenReady(*this, [this] { showResourceNeed(needResourceCount->needValue); });
}

void Unlockable::askForUnlock() {
    if (!needPurchaseConfirm || !purchaseConfirmDialog)
        return unlock();
    // With a blank name the dialog keeps both the name and the price it already shows.
    if (!isBlank(itemName)) {
        purchaseConfirmDialog->setItemName(itemName);
        purchaseConfirmDialog->setNeededCoin(neededCoin);
    }
    purchaseConfirmDialog->asker = this;
    showObjectOf(purchaseConfirmDialog, true);
}

void Unlockable::unlock() {
    // Ownership is tested first, so an owned item returns before charge is called. A failed charge
    // also ends here, with nothing unlocked or saved.
    if ((isOwned && isOwned()) || !charge())
        return;
    // The listeners must record the purchase before SaveGame, or the written save would lack it.
    unlocked();
    SaveManager::Instance->SaveGame(SaveManager::Instance->loadedSaveData);
    flash();
}

void Unlockable::tellCoinShortage() {
    // Only a level has floating texts.
    if (uIMessageType == UIMessageType::Toast && GameManager::instance)
        GameManager::instance->ShowText("金币不足", toastFontSize, Color::white, Util::screenCenter(), toastMotion,
                                        toastSeconds);
    else
        ShopItem::tellCoinShortage();
}

void PurchaseConfirmDialog::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, neededCoin_, neededCoinText, itemName_, itemNameLine, confirmButton, cancelButton,
                      confirmed, cancelled);
    schema.property("neededCoin", &PurchaseConfirmDialog::neededCoin, &PurchaseConfirmDialog::setNeededCoin);
    schema.property("itemName", &PurchaseConfirmDialog::itemName, &PurchaseConfirmDialog::setItemName);
}

void PurchaseConfirmDialog::start() {
    if (!isBlank(itemName_))
        showText(itemNameLine, "解锁" + itemName_);
    if (confirmButton)
        confirmButton->onClick.add(*this, [this] { answer(confirmed); });
    if (cancelButton)
        cancelButton->onClick.add(*this, [this] { answer(cancelled); });
}

void PurchaseConfirmDialog::setNeededCoin(int price) {
    neededCoin_ = price;
    showNumber(neededCoinText, price);
}

void PurchaseConfirmDialog::setItemName(const std::string& name) {
    itemName_ = name;
    showText(itemNameLine, TranslateManager::t("UNLOCK") + name);
}

// The asker is cleared only after the event, because the items compare themselves with it while
// they handle the answer. Cleared earlier, it would match none of them.
void PurchaseConfirmDialog::answer(const Event& answered) {
    answered();
    asker = nullptr;
}

} // namespace korvanth
