// The choice of a skill after a level-up. Each time it is shown it draws a few of the edition's skills by weight and
// offers them as buttons; choosing one closes it and resumes the game.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace korvanth {

class Image;
class Text;
struct Skill;

/// The parts of one choice button.
class SkillButton : public Component {
public:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;

    void describe(Schema& schema) override;
};

class ChooseSkillPanel : public Component {
public:
    enum class Layout { Horizontal, Vertical };
    using SkillList = std::vector<Skill>;

    /// It carries a `SkillButton` and a `Button`.
    Ref<Object> buttonTemplate;
    /// The panel itself when there is none.
    Ref<Object> buttonContainer;
    Ref<Text> levelUpText;
    /// Hidden when a chest opens the panel.
    Ref<Object> titleBar;
    int skillsCount = 3;

    // Measures in canvas pixels. On a mobile device their variants replace the plain ones.

    Layout layout = Layout::Vertical;
    bool autoAdjustLevelupTextSize = true;
    bool autoAdjustButtonSize = true;
    int buttonVerticalSpace = 120;
    int buttonVerticalSpaceMobile = 110;
    int buttonVerticalSpaceMobileWideScreen = 90;
    int buttonHorizontalSpace = 120;
    int buttonVerticalOffset = -200;
    int buttonVerticalOffsetMobile = -160;
    int buttonVerticalOffsetMobileWideScreen = -115;
    int buttonHorizontalOffset = 0;
    bool modifySkillTitlePosition = true;
    int skillTitleVerticalOffset = -15;
    int skillTitleVerticalOffsetMobileWideScreen = -10;
    bool modifySkillDescriptionPosition = true;
    int skillDescriptionVerticalOffset = -80;
    int skillDescriptionVerticalOffsetMobileWideScreen = -70;

    std::vector<Ref<Object>> skillButtons;
    std::vector<Sprite> icons;

    void describe(Schema& schema) override;
    void onEnable() override;

    /// Takes the offered skills out of `candidates`. Throws when there are too few to draw from.
    void ShowSkills(SkillList& candidates);
    /// Places the items in a row or a column.
    void doLayout(const std::vector<Ref<Object>>& items) const;
    /// A plain button that grants attack speed, for trying a level out.
    void CreateSkillsButton();

protected:
    /// Gives `fill` a few tries, logging each failure, and says whether one succeeded.
    bool tryToShow(const std::function<void()>& fill) const;
    /// A visible copy of the template, listed in `skillButtons`.
    Object& createButton();
    void removeButtons();

private:
    /// Returns the height of a button.
    float adjustToDevice();
    SkillList draw(SkillList& candidates) const;
    void addButton(const Skill& skill, float height);
    void choose(const Skill& skill);
    void close();

    /// The keys on offer, each followed by a comma.
    std::string shownSkillsText_;
};

} // namespace korvanth
