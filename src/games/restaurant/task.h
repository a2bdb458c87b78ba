// The row that shows the current task. It pulses once the task is finished, until a tap claims the reward.
#pragma once

#include "engine/scene/signal.h"
#include "engine/time/tween.h"
#include "games/restaurant/achievement.h"

namespace korvanth {

class Image;
class Text;

struct TaskData {
    /// The position in the chain, from 0.
    int index = 0;
    /// The counter of `Save::statsInt` that measures it, and the goal.
    std::string statKey;
    int statValue = 0;
    std::string title;
    int rewardCoinAmount = 0;
};

class Task : public AchievementRow {
public:
    /// The progress follows the title, or stands in `progressText`.
    enum class ProgressDisplayStyle { InsideContent, Seperate };

    Ref<Text> contentText, progressText;
    ProgressDisplayStyle progressDisplayStyle = ProgressDisplayStyle::Seperate;
    Ref<Image> bg;
    /// The pulsing image, with the seconds of one pulse and between two.
    Ref<Image> expandImg;
    float expandDuration = 2;
    float expandDelay = 0;

    TaskData taskData;
    int rewardCoinAmount = 0;
    /// The reward has been claimed.
    Signal<> confirmFinished;

    void describe(Schema& schema) override;
    void start() override;
    /// Hiding the row has stopped its pulse.
    void onEnable() override { restartPulse(); }

    bool finished() const { return finished_; }
    void setFinished(bool finished);
    void showProgress(const std::string& progress);
    void click();

private:
    void UIUpdate();
    void restartPulse();
    Routine pulse();
    void restPulseImage();

    bool finished_ = false;
    RoutineHandle pulsing_;
    Tween expansion_;
    std::optional<Color> pulseColor_;
};

} // namespace korvanth
