/*
 * Reads a fighter's hit points or a gauge and draws them as a number, a scaled fill and a stage
 * colour. Setting an owner draws once and then subscribes to its change signal; each signal runs
 * `UpdateHUD`, which reads both values afresh and hands over to the virtual `redraw`. Only the
 * shine moves by the frame, in `update`.
 */
#include "ui/value_bar.h"

#include "actors/fighter.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace korvanth {
namespace {

constexpr float trailingSeconds = 1;
/// The share of the filled width that the shine crosses in a second.
constexpr float shineSpeed = 0.5f;

void setAnchoredX(Rect& rect, float x) {
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

} // namespace

void ValueDisplay::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, owner, text, useFighterHp, currentValue, maxValue);
    KORVANTH_OPERATIONS(schema, &ValueDisplay::UpdateHUD);
}

void ValueDisplay::start() {
    setOwner(owner);
}

void ValueDisplay::setOwner(Object* newOwner) {
    owner = newOwner;
    // Drawn by hand first, because the signal tells only of later changes.
    UpdateHUD();
    bindOwner();
}

void ValueDisplay::bindOwner() {
    if (Health* gauge = owner ? gaugeOf(*owner) : nullptr)
        follow(gauge->OnUIChange);
}

void ValueDisplay::follow(Signal<>& changed) {
    // Removing the old subscription first keeps it single: binding the same owner twice would
    // otherwise redraw twice for each change.
    changed.remove(this);
    changed.add(*this, [this] { UpdateHUD(); });
}

void ValueDisplay::UpdateHUD() {
    // Zeroed first, so that a display without an owner or a gauge shows 0, and `ratio()` gives 0
    // instead of dividing by zero.
    currentValue = maxValue = 0;
    getCurrentAndMaxValue();
    redraw();
}

void ValueDisplay::getCurrentAndMaxValue() {
    if (!owner)
        return;
    // Hit points go before the gauge. The gauge is read when the setting is off or the owner is no
    // fighter.
    if (Fighter* fighter = useFighterHp ? owner->component<Fighter>() : nullptr) {
        maxValue = static_cast<float>(fighter->maxHitPoint());
        currentValue = static_cast<float>(fighter->hitPoint());
    } else if (const Health* gauge = gaugeOf(*owner)) {
        maxValue = static_cast<float>(gauge->maxValue());
        currentValue = static_cast<float>(gauge->value());
    }
}

void ValueDisplay::redraw() {
    showText(text, toText(currentValue));
}

void FillDisplay::describe(Schema& schema) {
    ValueDisplay::describe(schema);
    KORVANTH_SETTINGS(schema, bar, buffBar, enableBuffBar, edgeLine, movingLine, movingLineSpeedRatio,
                      stagesHpThreshold, stagesColor, stagesValueRatioType, currentStageIdx, hideWhenValueReachZero,
                      shakeWhenDecreased, valueDecreasedShakeStrengthVec, valueDecreasedShakeDuration,
                      valueDecreasedShakeVibrato);
}

void FillDisplay::redraw() {
    // A display without an owner reads 0 and is hidden too.
    if (hideWhenValueReachZero && currentValue <= 0)
        object().setActive(false);
    shakeIfDecreased();
    if (bar)
        showFill(&bar->object(), ratio());
    if (enableBuffBar && buffBar) {
        // Stopped first, so that two tweens do not pull at the same scale. When 80 of 100 drops to
        // 50, the trail shrinks to 0.5 over one second.
        trailing_.stop();
        trailing_ = Tweens::scale(buffBar->object(), {clamp01(ratio()), 1, 1}, trailingSeconds);
    }
    showText(text, fmt::format("{0}/{1}", toText(currentValue), toText(maxValue)));
    // On an object 200 wide, 30 of 40 puts the marker at 150. The clamp keeps it inside when the
    // value exceeds its maximum.
    if (edgeLine)
        setAnchoredX(*edgeLine, clamp01(ratio()) * Rect::of(object()).size().x);
    showStage();
}

void FillDisplay::shakeIfDecreased() {
    // A previous value of 0 stands for "not drawn yet", so a rise from 0 and the first drawing
    // pass without a shake. So does a drop to 0.
    const bool firstDrawing = previousValue == 0;
    if (shakeWhenDecreased && !firstDrawing && currentValue > 0 && currentValue < previousValue)
        Tweens::shakeScale(object(), valueDecreasedShakeDuration,
                           {.strength = valueDecreasedShakeStrengthVec, .vibrato = valueDecreasedShakeVibrato});
    previousValue = currentValue;
}

// Thresholds must descend, since the first one below the value wins: with 0.6, 0.3 and 0, a ratio
// of 0.5 picks stage 1. A value below or equal to all of them keeps the last colour.
void FillDisplay::showStage() {
    const float value = stagesValueRatioType == ValueRatioType::Percentage ? ratio() : currentValue;
    for (std::size_t stage = 0; stage < std::min(stagesColor.size(), stagesHpThreshold.size()); ++stage) {
        if (stagesHpThreshold[stage] >= value)
            continue;
        Image* fill = bar ? bar->object().component<Image>() : nullptr;
        // The colour is written only when the stage changes, so the scene's own colour stays until
        // the value first leaves the initial stage.
        if (std::exchange(currentStageIdx, static_cast<int>(stage)) != static_cast<int>(stage) && fill)
            fill->color = stagesColor[stage];
        return;
    }
}

void FillDisplay::update() {
    if (!movingLine || !bar)
        return;
    const float x = movingLine->anchoredPosition().x;
    // Starts over once the shine's right edge passes the fill: 20 wide on a fill of 100, it turns
    // back beyond x = 80.
    const bool atTheEnd = x + movingLine->size().x > ratio() * Rect::of(object()).size().x;
    setAnchoredX(*movingLine,
                 atTheEnd ? 0 : x + movingLineSpeedRatio * ratio() * bar->size().x * Time::delta() * shineSpeed);
}

void HealthBar::bindOwner() {
    ValueBar<Health>::bindOwner();
    // `follow` touches only the signal it is given, so the gauge's subscription stays beside this
    // one.
    if (Fighter* fighter = owner ? owner->component<Fighter>() : nullptr)
        follow(fighter->hpChanged);
}

void StaminaBar::start() {
    // Set before the base class starts, as that already draws; a fighter's hit points would
    // otherwise appear as its stamina.
    useFighterHp = false;
    ValueBar<Stamina>::start();
}

} // namespace korvanth
