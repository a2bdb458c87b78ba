/*
 * Fills a page with copies of a template button, placed in a row, and destroys them when the page
 * is disabled. Buttons made from ids carry a resource name; a tap adds that resource to the loaded
 * save, writes the save at once and hides the button. Buttons made from objects are only counted
 * out, one for each entry.
 */
#include "progression/loot_result_page.h"

#include "core/save_manager.h"
#include "core/translate_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progression/skill_icons.h"

namespace korvanth {
namespace {

constexpr float firstButtonX = 30;
constexpr float buttonStep = 230;
constexpr Vec2 leftMiddle{0, 0.5f};

struct ResourceText {
    std::string_view id;
    std::string_view title;
    std::string_view description;
};

constexpr ResourceText resourceTexts[] = {{"sticky_tape", "胶带", "用于粘接物品的道具"}};

// An id that is not in the table, or a button lacking either text, keeps what the template shows.
void showTexts(const LootItemButton& item) {
    for (const auto& [id, title, description] : resourceTexts) {
        if (id == item.resourceName && item.title && item.description) {
            item.title->text = title;
            item.description->text = description;
        }
    }
}

} // namespace

// The fixed table wins over the translation, which is asked only for ids that the table lacks.
std::string resourceTitle(const std::string& id) {
    for (const ResourceText& known : resourceTexts)
        if (known.id == id)
            return std::string(known.title);
    return TranslateManager::t(id);
}

void LootItemButton::describe(Schema& schema) {
    DescriptionButton::describe(schema);
    KORVANTH_SETTINGS(schema, resourceName);
}

void LootItemButton::start() {
    DescriptionButton::start();
    // The name is read at the tap and not here, so showLoots can set it after the button has been
    // created.
    button->onClick.add(*this, [this] {
        SaveManager& saves = *SaveManager::Instance;
        saves.loadedSaveData.addResource(trim(resourceName));
        saves.SaveGame(saves.loadedSaveData);
    });
}

void LootResultPage::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, buttonTemplate);
}

void LootResultPage::onEnable() {
    publishSkillIcons();
}

void LootResultPage::onDisable() {
    // The member is emptied before the first button is destroyed, so it never lists one that is
    // already gone. Entries that were destroyed elsewhere read as null and are skipped.
    for (Object* button : std::exchange(buttons_, {}))
        if (button)
            button->destroy();
}

void LootResultPage::showLoots(const std::vector<std::string>& ids) {
    for (std::size_t place = 0; place < ids.size(); ++place) {
        Object& added = addButton(place);
        const Ref<LootItemButton> item = added.component<LootItemButton>();
        item->resourceName = ids[place];
        item->button->onClick.add(added, [&added] { added.setActive(false); });
        showTexts(*item);
    }
}

void LootResultPage::showLoots(const std::vector<Ref<Object>>& objects) {
    for (std::size_t place = 0; place < objects.size(); ++place)
        addButton(place);
}

Object& LootResultPage::addButton(std::size_t place) {
    Object& button = instantiate(*buttonTemplate, &object());
    button.setActive(true);
    Rect& rect = Rect::of(button);
    rect.setAnchors(leftMiddle, leftMiddle);
    // Places count from 0, so the first three buttons stand at x 30, 260 and 490 from the left
    // middle of the page.
    rect.setAnchoredPosition({firstButtonX + buttonStep * static_cast<float>(place), 0});
    buttons_.emplace_back(&button);
    return button;
}

} // namespace korvanth
