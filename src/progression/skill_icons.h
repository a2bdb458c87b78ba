// The pictures that stand for skills.
#pragma once

#include "engine/assets/sprite.h"

namespace korvanth {

/// Loads the icon folders, and gives the list to the game manager for the displays that have none of their own.
std::vector<Sprite> publishSkillIcons();

/// The icon that an address such as "sheet[name]" stands for; empty when `skillIconPath` is a plain name.
Sprite addressedSkillIcon(std::string_view skillIconPath);

/// The first icon of that name between `first` and `last`, else the addressed one, else an empty sprite.
template <class Iterator>
Sprite findSkillIcon(std::string_view skillIconPath, Iterator first, Iterator last) {
    for (; first != last; ++first)
        if (first->name() == skillIconPath)
            return *first;
    return addressedSkillIcon(skillIconPath);
}

} // namespace korvanth
