/*
 * Writes resource counts into text labels. The price label keeps the two numbers it was last given
 * and colours itself by comparing them, while the list reads the save's counters and builds its
 * rows anew whenever it is shown.
 */
#include "progression/resources.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "progression/loot_result_page.h"

namespace korvanth {

void NeedResourceCount::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, needValue, needValueText, splitterText, totalValueText);
}

void NeedResourceCount::setValue(int need, int total) {
    // Both numbers are stored before the colouring, because isMet reads them: 3 held of 5 needed
    // is red, 5 of 5 is white.
    needValue = need;
    totalValue = total;
    showNumber(needValueText, need);
    showNumber(totalValueText, total);
    for (Text* text : {needValueText.get(), splitterText.get(), totalValueText.get()})
        if (text)
            text->color = isMet() ? Color::white : Color::red;
}

void ResourcesCount::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, nameText, valueText);
}

void ResourcesList::describe(Schema& schema) {
    ChooseSkillPanel::describe(schema);
    KORVANTH_SETTINGS(schema, emptyHint);
}

void ResourcesList::onEnable() {
    tryToShow([this] { showRows(); });
}

void ResourcesList::showRows() {
    const Save::Counters& counters = SaveManager::Instance->loadedSaveData.resourcesCount;
    Log::info("cand skills count: {0}", counters.size());
    show(emptyHint, counters.empty());
    // Rows from an earlier showing go first, or reopening the list would show each resource twice.
    removeButtons();
    for (const auto& [name, count] : counters) {
        const Ref<ResourcesCount> row = createButton().component<ResourcesCount>();
        showText(row->nameText, resourceTitle(name));
        showText(row->valueText, fmt::format("x{}", count));
    }
    doLayout(skillButtons);
}

} // namespace korvanth
