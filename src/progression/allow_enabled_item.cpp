/*
 * Decides whether an item is usable from its default and the save's list of unlocked names, and
 * shows the result on its widgets. A tap either raises `itemChoosed` or passes to the object's
 * `Unlockable`, whose success comes back through `onUnlocked` and redraws the item. `UIUpdate` can
 * run before `start` has looked up the buttons, so it tests each reference.
 */
#include "progression/allow_enabled_item.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/text.h"
#include "progression/unlockable.h"

#include <algorithm>

namespace korvanth {

void AllowEnabledItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, itemName, isDefaultEnabled, bg, overlay, lockDescription, button,
                      clickToUpdateDescription, descriptionText, description, secondDescription, icon, displayIcon,
                      itemChoosed, clickToUnlock, enabledChanged, specialButton);
    KORVANTH_OPERATIONS(schema, &AllowEnabledItem::UIUpdate, &AllowEnabledItem::click);
}

void AllowEnabledItem::start() {
    if (Unlockable* unlockable = object().component<Unlockable>()) {
        unlockable->itemName = itemName;
        // Asks through the virtual `isEnabled`, so a subclass with its own rule also decides what
        // the `Unlockable` regards as owned.
        unlockable->isOwned = [this] { return isEnabled(); };
        unlockable->unlocked.add(*this, [this] { onUnlocked(); });
    }
    // A control set in the scene wins; the object is searched only when the setting is empty.
    if (!specialButton)
        specialButton = object().component<Joystick>();
    if (!button)
        button = object().component<Button>();
    if (button)
        button->onClick.add(*this, [this] { click(); });
    SaveManager::whenReady(*this, [this] { UIUpdate(); });
}

bool AllowEnabledItem::isEnabled() {
    if (!SaveManager::Instance)
        return isDefaultEnabled;
    const auto& unlocked = SaveManager::Instance->loadedSaveData.itemsUnlocked;
    // Any number of matches counts as one, so a name listed twice does no harm. A default-enabled
    // item needs no entry.
    const bool result = isDefaultEnabled || std::ranges::count(unlocked, itemName) > 0;
    Log::info("itemsUnlocked: {0}", join(unlocked, ","));
    Log::info("itemName: {0}, isEnabled: {1}", itemName, result);
    return result;
}

void AllowEnabledItem::UIUpdate() {
    const bool usable = isEnabled();
    if (bg)
        bg->color = usable ? Color::white : Color::grey;
    show(overlay, !usable);
    showObjectOf(lockDescription, !usable);
    if (usable)
        Log::info("{0} after set lockDescription active", object().name());
    if (const Unlockable* unlockable = object().component<Unlockable>())
        showObjectOf(unlockable->unlockButton, !usable);
    if (usable)
        Log::info("{0} after set unlockButton active", object().name());
    if (button)
        button->setEnabled(usable);
    if (specialButton)
        specialButton->setEnabled(usable);
}

void AllowEnabledItem::click() {
    if (clickToUpdateDescription) {
        // Happens for locked items too, so a player can read about one before unlocking it.
        showUnlessBlank({description, secondDescription}, descriptionText);
        copySprite(icon, displayIcon);
    }
    if (isEnabled())
        itemChoosed();
    else if (Unlockable* unlockable = object().component<Unlockable>(); unlockable && clickToUnlock)
        unlockable->askForUnlock();
}

void AllowEnabledItem::onUnlocked() {
    // The name has to be listed before the event and the redraw, because `isEnabled` reads this
    // list and would still report the item as locked.
    SaveManager::Instance->loadedSaveData.itemsUnlocked.push_back(itemName);
    enabledChanged();
    UIUpdate();
}

} // namespace korvanth
