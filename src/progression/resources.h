// Shows the save's resource counters: against a price, and all of them in a list.
#pragma once

#include "progression/choose_skill_panel.h"

namespace korvanth {

/// A needed and a held count, red while the need is not met.
class NeedResourceCount : public Component {
public:
    /// An unlock takes its need from here; a talent sets it by its level.
    int needValue = 0;
    int totalValue = 0;
    Ref<Text> needValueText;
    Ref<Text> splitterText;
    Ref<Text> totalValueText;

    void describe(Schema& schema) override;

    void setValue(int need, int total);
    bool isMet() const { return totalValue >= needValue; }
};

/// One row of a `ResourcesList`.
class ResourcesCount : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> valueText;

    void describe(Schema& schema) override;
};

/// Lays its rows out as the skill panel does its buttons; `buttonTemplate` is the row.
class ResourcesList : public ChooseSkillPanel {
public:
    /// Shown in place of the rows while the save has no resource.
    Ref<Object> emptyHint;

    void describe(Schema& schema) override;
    void onEnable() override;

private:
    void showRows();
};

} // namespace korvanth
