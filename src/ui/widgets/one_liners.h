// Interface behaviours of a line or two each.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Canvas;
class Slider;

/// Keeps the touch pad hidden for as long as its own object shows.
class CheckDisableTouchpadForActiveUI : public Component {
public:
    void update() override;

private:
    int currentUpdateIdx_ = 0;
};

/// Quits on Escape, which is a phone's back key.
class Quit : public Component {
public:
    void update() override;
};

/// Sits on a text.
class ScoreLabel : public Component {
public:
    void describe(Schema& schema) override;

    void SetScore(int score);
};

/// Lets a slider enlarge a canvas.
class SetUiScaleFactor : public Component {
public:
    Ref<Canvas> scaler;
    Ref<Slider> slider;

    void describe(Schema& schema) override;

    void SetScale();
};

/// Names the three sets of objects between which a scene's buttons switch.
class ThemingObjectSwitch : public Component {
public:
    Ref<Object> demonsThemeInstance, orcsThemeInstance, undeadsThemeInstance;

    void describe(Schema& schema) override;
};

} // namespace korvanth
