/*
 * Animates interface objects in three independent ways: a single scale-in, a size that swings by
 * frame count, and a text shown character by character. The first is handed to a tween at the
 * start, the second advances in `update` from sizes taken in `start`, and the third is a routine
 * that lives while its component is enabled.
 */
#include "ui/widgets/flourishes.h"

#include "core/show.h"
#include "engine/render/light_2d.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/time/tween.h"
#include "engine/widgets/text.h"

namespace korvanth {
namespace {

constexpr float popSeconds = 0.1f;
/// A stroke would be complete after this many frames, whatever the quarter period.
constexpr float framesPerFullStroke = 30;
constexpr float secondsPerCharacter = 0.12f;

} // namespace

void DelayedShow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, delay);
}

void DelayedShow::start() {
    // Shrunk to nothing until the delay is over. The pop ends at a scale of 1, whatever the scene
    // had set.
    object().setLocalScale({});
    Tweens::scale(object(), {1, 1, 1}, popSeconds).after(delay).inRealTime();
}

void SizeBounce::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, targetType, minSizeRatio, maxSizeRatio, quarterPeriod, updatePeriod);
}

void SizeBounce::start() {
    originalSize_ = object().localScale();
    lightComp_ = object().component<Light2D>();
    if (lightComp_)
        originalLightSize_ = lightComp_->outerRadius;
}

float SizeBounce::getValue() const {
    return targetType == SizeBounceTargetType::Light ? originalLightSize_ : originalSize_.y;
}

float SizeBounce::sizeRatio() const {
    const std::array stops{1.f, maxSizeRatio, 1.f, minSizeRatio, 1.f};
    // Subtracting 1 keeps frame 15 of a 15-frame stroke in stroke 0, where the blend from 1 to the
    // maximum has reached 15 / 30, or one half. The limit of 3 keeps `from + 1` inside the five
    // stops.
    const int stroke = std::min((currentIdx_ - 1) / std::max(quarterPeriod, 1), 3);
    const auto from = static_cast<std::size_t>(stroke);
    return blend(stops[from], stops[from + 1],
                 static_cast<float>(currentIdx_ - stroke * quarterPeriod) / framesPerFullStroke);
}

void SizeBounce::update() {
    if (++currentIdx_ % std::max(updatePeriod, 1) != 0)
        return;
    const float size = getValue() * sizeRatio();
    if (targetType == SizeBounceTargetType::TransformScale)
        object().setLocalScale({originalSize_.x, size, originalSize_.z});
    else if (lightComp_)
        lightComp_->outerRadius = size;
    // Checked only on frames that change the size, so a cycle may overrun: with 15-frame strokes
    // and a change every 7 frames it ends at 63, not 60.
    if (currentIdx_ >= 4 * quarterPeriod)
        currentIdx_ = 0;
}

void ChangeText::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, fullText, index);
}

Routine ChangeText::cycle() {
    // Split once per enabling, so a new `fullText` shows only after the next one. An empty text
    // ends the routine at once.
    const std::vector<std::string> characters = utf8Characters(fullText);
    while (!characters.empty()) {
        const std::size_t turn = static_cast<std::size_t>(index) % characters.size();
        showText(object().component<Text>(), characters[turn]);
        co_await seconds(secondsPerCharacter);
        // Stored after the wait, so a text disabled halfway through a character resumes with that
        // same character.
        index = static_cast<int>((turn + 1) % characters.size());
    }
}

} // namespace korvanth
