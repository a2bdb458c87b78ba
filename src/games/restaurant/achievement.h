// Rows that show whether something has been achieved, and the menu's page of them.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

/// The look that achievements and tasks share.
class AchievementRow : public Component {
public:
    /// An object with a text, for the word that says how things stand.
    Ref<Object> finishedText;
    /// The first shows once it is finished, the second until then.
    Ref<Object> finishedIcon, overlay;

    void describe(Schema& schema) override;

protected:
    void showFinished(bool finished);

private:
    /// The word is grey until it is finished, and then has the colour that the scene gave it.
    std::optional<Color> finishedColor_;
};

class AchievementItem : public AchievementRow {
public:
    bool finished = false;

    void describe(Schema& schema) override;
    void start() override { UIUpdate(); }

    void UIUpdate() { showFinished(finished); }
};

class AchievementPage : public Component {
public:
    static inline Ref<AchievementPage> Instance;

    Ref<AchievementItem> level1NormalAchievement;

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void start() override;
};

} // namespace korvanth
