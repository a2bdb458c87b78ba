/*
 * Charges for a purchase and shows its outcome. The charge refreshes the resource label, tests the
 * coins and then the resource, and spends only when both suffice, so a refusal leaves the balance
 * and the save's resources as they were. The flash is a separate routine that the derived item
 * starts.
 */
#include "progression/shop_item.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "core/translate_manager.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progression/currency.h"
#include "progression/resources.h"
#include "ui/widgets/ui_dialog.h"

namespace korvanth {
namespace {

constexpr std::array flashAlphas{0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
constexpr float flashStepSeconds = 0.1f;

} // namespace

void ShopItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, neededCoin, neededCoinText, updateInGameCurrency, needResourceCount, resourceName,
                      notEnoughCoinDialog, flashPanel, maxLevelPanel);
}

// A page that is closed in mid-flash must not come back with the flash frozen on it.
void ShopItem::onDisable() {
    // Hides the panel only if a flash was under way, and clears the flag so that this happens
    // once.
    if (std::exchange(flashing_, false))
        show(flashPanel, false);
}

bool ShopItem::charge() {
    // Another item may have spent the resource since the label was written.
    const int neededResource = needResourceCount ? needResourceCount->needValue : 0;
    showResourceNeed(neededResource);

    // Holding exactly the price is enough: 50 against a price of 50 goes through. When both are
    // short, only the coins are reported.
    if (Currency::getCurrentCurrency() < neededCoin) {
        tellCoinShortage();
        return false;
    }
    if (needResourceCount && !needResourceCount->isMet()) {
        tellResourceShortage();
        return false;
    }
    Currency::reduceCurrency(neededCoin, updateInGameCurrency);
    if (!resourceName.empty())
        SaveManager::Instance->loadedSaveData.modifyResource(resourceName, -neededResource);
    // Written again after spending, so the label shows what is left.
    showResourceNeed(neededResource);
    return true;
}

void ShopItem::tellCoinShortage() {
    show(notEnoughCoinDialog, true);
}

void ShopItem::tellResourceShortage() {
    show(notEnoughCoinDialog, true);
    const auto* dialog = notEnoughCoinDialog ? notEnoughCoinDialog->component<NotEnoughResourceDialog>() : nullptr;
    if (dialog && !resourceName.empty())
        showText(dialog->titleText, TranslateManager::t(resourceName) + "不足");
}

void ShopItem::showResourceNeed(int need) {
    if (!needResourceCount)
        return;
    const Save& save = SaveManager::Instance->loadedSaveData;
    // Without a resource name the held count is 0, so any need above 0 makes the charge fail.
    needResourceCount->setValue(need, resourceName.empty() ? 0 : save.getResourceCount(resourceName));
}

void ShopItem::flash() {
    // A running flash is stopped first, or two routines would set the alpha of the same image in
    // turn.
    flashRoutine_.stop();
    flashRoutine_ = startRoutine(fadeFlash());
}

Routine ShopItem::fadeFlash() {
    const Ref<Image> image = flashPanel ? flashPanel->component<Image>() : nullptr;
    if (!image)
        co_return;
    // Set before the first wait, so that onDisable can tell that the panel is still up.
    flashing_ = true;
    show(flashPanel, true);
    // Five steps of 0.1 seconds fade the panel from 0.5 to 0.1 in about half a second.
    for (const float alpha : flashAlphas) {
        image->color.a = alpha;
        co_await seconds(flashStepSeconds);
    }
    show(flashPanel, false);
    flashing_ = false;
}

} // namespace korvanth
