#include "progression/allow_enabled_item.h"

#include "core/save_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace korvanth {

void AllowEnabledItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, itemName, isDefaultEnabled, bg, overlay, lockDescription, button,
                      clickToUpdateDescription, descriptionText, description, secondDescription, icon, displayIcon,
                      itemChoosed);
    KORVANTH_OPERATIONS(schema, &AllowEnabledItem::UIUpdate, &AllowEnabledItem::click);
}

void AllowEnabledItem::start() {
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
    const bool result = isDefaultEnabled || std::ranges::count(unlocked, itemName) > 0;
    Log::info("itemsUnlocked: {0}", join(unlocked, ","));
    Log::info("itemName: {0}, isEnabled: {1}", itemName, result);
    return result;
}

void AllowEnabledItem::UIUpdate() {
    const bool usable = isEnabled();
    if (bg)
        bg->color = usable ? Color::white : Color::grey;
    if (overlay)
        overlay->setActive(!usable);
    if (lockDescription)
        lockDescription->object().setActive(!usable);
    if (usable)
        Log::info("{0} after set lockDescription active", object().name());
    if (button)
        button->setEnabled(usable);
}

void AllowEnabledItem::click() {
    if (clickToUpdateDescription)
        showDescription();
    if (isEnabled())
        itemChoosed();
}

void AllowEnabledItem::showDescription() {
    for (Text* text : {description.get(), secondDescription.get()})
        if (text && !isBlank(descriptionText))
            text->text = descriptionText;
    if (icon && displayIcon)
        displayIcon->sprite = icon->sprite;
}

} // namespace korvanth
