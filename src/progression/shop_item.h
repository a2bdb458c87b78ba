// What everything that is for sale has in common: a price in wallet units and perhaps in a resource, the refusal when
// either is short, and the flash that confirms a purchase.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class NeedResourceCount;
class Text;

class ShopItem : public Component {
public:
    int neededCoin = 50;
    Ref<Text> neededCoinText;
    /// Takes the price from the coins of the running level too.
    bool updateInGameCurrency = false;
    /// With this label, the item also costs the label's count of `resourceName`.
    Ref<NeedResourceCount> needResourceCount;
    std::string resourceName;

    /// It may carry a `NotEnoughResourceDialog`, whose title then names a missing resource.
    Ref<Object> notEnoughCoinDialog;
    /// An image.
    Ref<Object> flashPanel;
    Ref<Object> maxLevelPanel;

    void describe(Schema& schema) override;
    void onDisable() override;

protected:
    /// Takes the whole price without saving, or else takes nothing and tells the player what is short.
    bool charge();
    virtual void tellCoinShortage();
    /// Puts the need, and what the save holds now, on the resource label.
    void showResourceNeed(int need);
    void flash();

private:
    void tellResourceShortage();
    Routine fadeFlash();

    RoutineHandle flashRoutine_;
    bool flashing_ = false;
};

} // namespace korvanth
