// Sells a locked item, with a confirmation if the scene wants one. The component that locks the item sits on the same
// object and records the purchase when `unlocked` is raised.
#pragma once

#include "engine/scene/event.h"
#include "progression/shop_item.h"

namespace korvanth {

class Button;
class PurchaseConfirmDialog;

class Unlockable : public ShopItem {
public:
    /// How a shortage of coins is told: by the dialog, or by a floating text.
    enum class UIMessageType { Dialog, Toast };

    std::string itemName;
    Ref<Button> unlockButton;
    UIMessageType uIMessageType = UIMessageType::Dialog;
    bool needPurchaseConfirm = false;
    Ref<PurchaseConfirmDialog> purchaseConfirmDialog;
    /// Raised after the payment and before the save is written.
    Event unlocked;
    /// Given by the component that locks the item, so that what the player has is not sold again.
    std::function<bool()> isOwned;

    void describe(Schema& schema) override;
    void start() override;

    void askForUnlock();
    void unlock();

protected:
    void tellCoinShortage() override;
};

/// Asks before a purchase. Any number of items may share one.
class PurchaseConfirmDialog : public Component {
public:
    Ref<Text> neededCoinText;
    Ref<Text> itemNameLine;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    Event confirmed;
    Event cancelled;
    /// The item that the open question is about.
    Ref<Unlockable> asker;

    void describe(Schema& schema) override;
    void start() override;

    int neededCoin() const { return neededCoin_; }
    void setNeededCoin(int price);
    const std::string& itemName() const { return itemName_; }
    void setItemName(const std::string& name);

private:
    void answer(const Event& answered);

    int neededCoin_ = 0;
    std::string itemName_;
};

} // namespace korvanth
