// The parts of the interface that show which skills the player holds.
#pragma once

#include "ui/value_bar.h"

namespace korvanth {

class Image;
class Player;

/// A row with one icon for each skill of this run, growing to the left.
class CurrentSkillsIconPanel : public Component {
public:
    Ref<Player> player;
    Ref<Image> iconTemplate;
    std::vector<Ref<Image>> currentSkillsIcons;

    void describe(Schema& schema) override;
    void start() override;

private:
    void refresh();
};

/// The level of one of the owner's skills.
class SkillLevelBar : public ValueBar<Health> {
public:
    std::string skillName;

    void describe(Schema& schema) override;
    void start() override;

protected:
    void getCurrentAndMaxValue() override;
};

/// The layers left of all the owner's armors together. It shows only while they can hold any: from the start for a
/// suit that has a maximum of its own, else once an armor skill has been learned.
class ArmorBar : public ValueBar<Health> {
public:
    void bindOwner() override;

protected:
    void getCurrentAndMaxValue() override;
    void redraw() override;
};

} // namespace korvanth
