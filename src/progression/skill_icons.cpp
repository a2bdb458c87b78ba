/*
 * Gathers sprites from the icon folders into one list and resolves bracketed icon addresses.
 */
#include "progression/skill_icons.h"

#include "engine/system/text.h"
#include "gameflow/game_manager.h"

namespace korvanth {

std::vector<Sprite> publishSkillIcons() {
    std::vector<Sprite> icons;
    // The folder order matters: a search from the front takes an icon in "UI" before a namesake in
    // "Sprites".
    for (const std::string_view folder : {"UI", "Sprites/ysmarine", "Sprites"})
        for (Sprite& icon : Sprite::loadFolder(folder))
            icons.push_back(std::move(icon));
    if (GameManager::instance)
        GameManager::instance->skillIcons = icons;
    return icons;
}

Sprite addressedSkillIcon(std::string_view skillIconPath) {
    if (!contains(skillIconPath, "["))
        return {};
    // "sheet[name]" becomes "UI/sheet/name".
    return Sprite::find("UI/" + replaceAll(replaceAll(skillIconPath, "[", "/"), "]", ""));
}

} // namespace korvanth
