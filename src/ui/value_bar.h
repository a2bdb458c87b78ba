// Bars and texts that follow a fighter's hit points or one of an object's gauges.
#pragma once

#include "actors/health.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace korvanth {

class Rect;
class Text;

/// Reads the value and its maximum from the owner, and shows the value as a number.
class ValueDisplay : public Component {
public:
    Ref<Object> owner;
    Ref<Text> text;
    /// An owner that is a fighter shows its hit points rather than a gauge.
    bool useFighterHp = true;
    /// As last shown.
    float currentValue = 0;
    float maxValue = 0;

    void describe(Schema& schema) override;
    void start() override;

    /// Follows another owner from now on.
    void setOwner(Object* newOwner);
    virtual void bindOwner();
    void UpdateHUD();

protected:
    virtual void getCurrentAndMaxValue();
    virtual Health* gaugeOf(const Object& object) const = 0;
    virtual void redraw();
    /// Redraws whenever the signal is raised, however often this is asked for.
    void follow(Signal<>& changed);
};

/// Shows the value as a fill that is scaled along x, with whichever trimmings the scene gives it.
class FillDisplay : public ValueDisplay {
public:
    enum class ValueRatioType { AbsoluteValue, Percentage };

    Ref<Rect> bar;
    /// A second fill that trails behind.
    Ref<Rect> buffBar;
    bool enableBuffBar = false;
    /// A marker at the fill's end, and a shine that sweeps over it.
    Ref<Rect> edgeLine;
    Ref<Rect> movingLine;
    float movingLineSpeedRatio = 1;

    /// The fill takes the colour of the first stage whose threshold lies below the value.
    std::vector<float> stagesHpThreshold;
    std::vector<Color> stagesColor;
    ValueRatioType stagesValueRatioType = ValueRatioType::AbsoluteValue;
    int currentStageIdx = 0;

    bool hideWhenValueReachZero = false;
    bool shakeWhenDecreased = false;
    Vec3 valueDecreasedShakeStrengthVec{0, 0.5f, 0};
    float valueDecreasedShakeDuration = 0.3f;
    int valueDecreasedShakeVibrato = 10;
    float previousValue = 0;

    void describe(Schema& schema) override;
    void update() override;

protected:
    void redraw() override;

private:
    float ratio() const { return maxValue > 0 ? currentValue / maxValue : 0; }
    void shakeIfDecreased();
    void showStage();

    Tween trailing_;
};

/// A display that looks for a gauge of the class `Gauge` on its owner.
template <class Gauge, class Display>
class GaugeDisplay : public Display {
protected:
    Health* gaugeOf(const Object& object) const override { return object.component<Gauge>(); }
};

template <class Gauge>
using ValueBar = GaugeDisplay<Gauge, FillDisplay>;
template <class Gauge>
using ValueText = GaugeDisplay<Gauge, ValueDisplay>;

/// Also follows the hit points of an owner that is a fighter.
class HealthBar : public ValueBar<Health> {
public:
    void bindOwner() override;
};

class StaminaBar : public ValueBar<Stamina> {
public:
    void start() override;
};

class SatietyBar : public ValueBar<Satiety> {};
class BodyWaterBar : public ValueBar<BodyWater> {};

} // namespace korvanth
