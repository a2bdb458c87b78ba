// The texts and buttons of a panel at the end of a run, for the interface hub and the casual modes to fill in.
// A scene sets those that it wants to show.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Text;

class DeathMenu : public Component {
public:
    Ref<Object> reviveButton, restartButton, backToMainMenuButton, nextLevelButton;
    Ref<Text> remainingReviveCount, surviveTimeText, historyMinSurviveTimeText, currentLevelText, difficultyText;
    Ref<Text> coinChangeText, ratingChangeText, killCountText, highestKillCountText;
    /// Trophies and stars, shown only when the run counted at least one kill: a run that got nothing earns none.
    std::vector<Ref<Object>> praise;
    /// Rewrites the level's number, into a caption for one.
    std::function<std::string(const std::string&)> currentLevelTextSetCallback;
    Event onEnabled;

    void describe(Schema& schema) override;
    void onEnable() override;

    void showButtons(bool shown);
};

/// Sits beside a survive-time text.
class NewRecordHint : public Component {
public:
    /// Shown on a new best time.
    Ref<Object> newRecordObject;

    void describe(Schema& schema) override;
};

} // namespace korvanth
