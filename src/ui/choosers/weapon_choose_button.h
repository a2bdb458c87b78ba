// Chooses the weapon that a run starts with. A talent of the weapon's name opens it.
#pragma once

#include "ui/choosers/choice_card.h"

namespace korvanth {

class WeaponChooseButton : public ChoiceCard {
public:
    /// The weapon's key.
    std::string charName;
    Ref<Text> title;

    void describe(Schema& schema) override;

    bool enabledLevel() const override;
    void UIUpdate() override;
    void click() override;
};

} // namespace korvanth
