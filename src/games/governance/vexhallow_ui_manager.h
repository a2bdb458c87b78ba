// The governance game's interface hub: the survival one with the realm's stats and the challenge panel, and with end
// screens that keep no records.
#pragma once

#include "ui/ui_manager.h"

namespace korvanth {

class Button;
class QuestionPage;

class VexhallowUIManager : public UIManager {
public:
    Ref<Text> foodText, economyText, peopleText, militaryText;
    /// The challenge panel. Each button has a child named "Text".
    Ref<Text> challengeDescriptionText;
    std::vector<Ref<Button>> choiceButtons;
    Ref<QuestionPage> questionPage;

    void describe(Schema& schema) override;

    /// Shows the four stats.
    void UIUpdate() override;
    void showPauseMenu() override;
    using UIManager::ShowDeathAnimation;
    void ShowDeathAnimation() override;
    void HideDeathAnimation() override;

private:
    /// The touch pad stays as it is, and the level-finished screen has no details.
    void onMenuToggled() override {}
    void fillLevelFinishedMenu() override {}
};

} // namespace korvanth
