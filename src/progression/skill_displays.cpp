/*
 * Keeps widgets in step with the player's skills and armor by listening for events. The icon row
 * subscribes to skillsChanged and rebuilds itself from the skill list each time it is raised. The
 * two bars follow their owner's events and supply a current and a maximum value, while the base
 * classes take care of the rest of the display.
 */
#include "progression/skill_displays.h"

#include "actors/player.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "gameflow/game_manager.h"
#include "progression/armor.h"
#include "progression/skill_icons.h"

namespace korvanth {
namespace {

constexpr Vec2 firstIconPosition{-10, 2};
constexpr Vec2 iconStep{-35, 0};
constexpr float fullBarLevel = 5;

} // namespace

void CurrentSkillsIconPanel::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, player, iconTemplate, currentSkillsIcons);
}

void CurrentSkillsIconPanel::start() {
    if (player)
        player->skillsChanged.add(*this, [this] { refresh(); });
}

// Rebuilds the whole row, so a lost or reordered skill needs no case of its own. The exchange
// leaves the member empty before the old icons are destroyed, and the loop below fills it again.
void CurrentSkillsIconPanel::refresh() {
    for (const Image* shown : std::exchange(currentSkillsIcons, {}))
        if (shown)
            shown->object().destroy();

    const std::vector<Sprite>& icons = GameManager::instance->skillIcons;
    Vec2 position = firstIconPosition;
    // Talents take no place in the row, but a skill without a sprite still does. The first icon
    // stands at x -10, the second at -45, the third at -80.
    for (const SkillRecord& skill : player->skills) {
        if (skill.isTalent)
            continue;
        Image& image = instantiate(*iconTemplate, &object());
        image.sprite = findSkillIcon(skill.skillIconPath, icons.begin(), icons.end());
        // Without a sprite it would show as a plain square.
        image.setEnabled(static_cast<bool>(image.sprite));
        image.rect().setAnchoredPosition(position);
        image.object().setActive(true);
        currentSkillsIcons.emplace_back(&image);
        position += iconStep;
    }
}

void SkillLevelBar::describe(Schema& schema) {
    FillDisplay::describe(schema);
    KORVANTH_SETTINGS(schema, skillName);
}

void SkillLevelBar::start() {
    FillDisplay::start();
    if (Fighter* fighter = owner ? owner->component<Fighter>() : nullptr)
        follow(fighter->skillsChanged);
}

void SkillLevelBar::getCurrentAndMaxValue() {
    const Fighter* fighter = owner ? owner->component<Fighter>() : nullptr;
    // Without an owner, a fighter or the skill, currentValue stays as it was on entry.
    if (const SkillRecord* skill = fighter ? fighter->findSkill(skillName) : nullptr)
        currentValue = static_cast<float>(skill->skillLevel);
    maxValue = fullBarLevel;
}

void ArmorBar::bindOwner() {
    if (owner)
        for (Armor* armor : owner->components<Armor>())
            follow(armor->OnUIChange);
}

void ArmorBar::getCurrentAndMaxValue() {
    if (!owner)
        return;
    // Two armors at 2 of 3 and 1 of 4 add 3 and 7. The sums build on what the fields hold on
    // entry, so both must be zero by then.
    for (const Armor* armor : owner->components<Armor>()) {
        currentValue += static_cast<float>(armor->value());
        maxValue += static_cast<float>(armor->maxValue());
    }
}

void ArmorBar::redraw() {
    FillDisplay::redraw();
    object().setActive(maxValue > 0);
}

} // namespace korvanth
