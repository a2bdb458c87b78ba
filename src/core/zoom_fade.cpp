/*
 * Shows a picture growing or shrinking while it fades, either in fixed steps by a routine or
 * smoothly by tweens. The sprite versions create an object for the effect and destroy it at the
 * end; the image and canvas group versions animate a widget that exists already and leave it in
 * place. The sprite and image tweens share zoomAndFade.
 */
#include "core/zoom_fade.h"

#include "core/names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace korvanth::Util {
namespace {

using VFX::FadeType;

constexpr int effectSortingOrder = 8;
// Ten steps of 0.04 s make the stepped effect last about 0.4 s.
constexpr int stepCount = 10;
constexpr float stepTime = 0.04f;

Vec3 uniform(float scale) {
    return {scale, scale, scale};
}

// The caller has to see to it that the new object is destroyed.
SpriteRenderer& createEffect(const Sprite& sprite, Vec3 position) {
    Object& effect = Object::create(std::string(ObjectNames::zoomEffect));
    effect.setPosition(position);
    auto& renderer = effect.addComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayer = SortingLayer::named(LayerNames::player);
    renderer.sortingOrder = effectSortingOrder;
    return renderer;
}

// originalScale belongs to the fully shown picture, and originalScale + scaleRange to the
// invisible one. With 1 and 0.5, a fade in goes from 1.5 to 1 and a fade out ends at 1.5.
struct Zoom {
    FadeType fadeType;
    float originalScale;
    float scaleRange;
    float duration;
};

/// `color` is a field of `picture`, and `base` the colour that it has when fully shown.
Tween zoomAndFade(Component& picture, Color& color, Color base, const Zoom& zoom) {
    if (zoom.fadeType == FadeType::None)
        return {};
    const bool fadeIn = zoom.fadeType == FadeType::FadeIn;
    const Vec3 zoomed = uniform(zoom.originalScale + zoom.scaleRange);
    // A fade in needs its starting state set before the tweens begin; a fade out starts from
    // whatever the picture shows now.
    if (fadeIn) {
        picture.object().setLocalScale(zoomed);
        color = Color::white.withAlpha(0);
    }
    Tweens::scale(picture.object(), fadeIn ? uniform(zoom.originalScale) : zoomed, zoom.duration);
    // Only the colour tween is returned. The scale tween runs beside it for the same duration, so
    // completion of one stands for both.
    return Tweens::field(picture, color, base.withAlpha(fadeIn ? 1 : 0), zoom.duration);
}

/// Destroys the effect also when the routine that shows it is stopped early.
class EffectGuard {
public:
    explicit EffectGuard(Object& effect) : effect_(&effect) {}
    // A copy would destroy the same effect a second time.
    EffectGuard(const EffectGuard&) = delete;
    ~EffectGuard() {
        if (effect_)
            effect_->destroy();
    }

private:
    Ref<Object> effect_;
};

} // namespace

Routine createZoomFadingEffect(Sprite sprite, Vec3 pos, FadeType fadeType, float originalScale, float scaleRange) {
    const Ref<SpriteRenderer> renderer = &createEffect(sprite, pos);
    const EffectGuard guard(renderer->object());
    // The renderer is tested again after each wait, because the object may have gone meanwhile.
    for (int step = 0; step < stepCount && renderer; ++step) {
        if (fadeType != FadeType::None) {
            const float done = static_cast<float>(step) / stepCount;
            const float alpha = fadeType == FadeType::FadeIn ? done : 1 - done;
            // Fading out with scale 1 and range 0.5, step 5 has alpha 0.5 and scale 1.25. The last
            // step, 9, stops at alpha 0.1, and the guard then removes the effect.
            const float scale = originalScale + scaleRange * (1 - alpha);
            renderer->object().setLocalScale({scale, scale, originalScale});
            renderer->color = Color::white.withAlpha(alpha);
        }
        co_await seconds(stepTime);
    }
}

Tween createZoomFadingEffectTween(Sprite sprite, Vec3 pos, FadeType fadeType, float originalScale, float scaleRange,
                                  float duration, ZoomFadeOptions options) {
    SpriteRenderer& renderer = createEffect(sprite, pos);
    Object& effect = renderer.object();
    if (options.parent)
        effect.setParent(options.parent);
    if (options.rot)
        effect.setLocalRotation(*options.rot);
    // Set after the parent, because the scale is relative to it. A fade in replaces this scale at
    // once, while a fade out starts from it.
    effect.setLocalScale(options.localScale.value_or(effect.localScale()) *
                         options.spriteLocalScale.value_or(uniform(1)));
    renderer.material = options.material.value_or(renderer.material);

    const Color base = options.sourceSpriteRenderer ? options.sourceSpriteRenderer->color : Color::white;
    // On completion the effect is destroyed first and the optional callback runs after it.
    return zoomAndFade(renderer, renderer.color, base, {fadeType, originalScale, scaleRange, duration})
        .onComplete([&effect, callback = std::move(options.completedCallback)] {
            effect.destroy();
            if (callback)
                callback();
        });
}

Tween createZoomFadingEffectTweenForImage(Image& img, FadeType fadeType, float originalScale, float scaleRange,
                                          float duration, std::function<void()> completedCallback) {
    img.setEnabled(true);
    // The image's colour is copied as the base before a fade in overwrites it, so the image
    // returns to its own tint.
    return zoomAndFade(img, img.color, img.color, {fadeType, originalScale, scaleRange, duration})
        .onComplete(std::move(completedCallback));
}

Tween createZoomFadingEffectTweenForCanvasGroup(CanvasGroup& canvasGroup, FadeType fadeType, float originalScale,
                                                float startScaleRange, float endScaleRange, float duration,
                                                std::function<void()> completedCallback, bool ignoreTimeScale) {
    canvasGroup.setEnabled(true);
    // Start and end have separate ranges: scale 1 with 0.5 and 0 shrinks from 1.5 to 1, whichever
    // way the fade goes.
    canvasGroup.object().setLocalScale(uniform(originalScale + startScaleRange));
    Tweens::scale(canvasGroup.object(), uniform(originalScale + endScaleRange), duration).inRealTime(ignoreTimeScale);
    // Without a fade only the scale moves, and completedCallback is not called.
    if (fadeType == FadeType::None)
        return {};

    const bool fadeIn = fadeType == FadeType::FadeIn;
    if (fadeIn)
        canvasGroup.alpha = 0;
    // Uses the same clock as the scale tween, so both stay in step while game time is slowed.
    return Tweens::field(canvasGroup, canvasGroup.alpha, fadeIn ? 1 : 0, duration)
        .inRealTime(ignoreTimeScale)
        .onComplete(std::move(completedCallback));
}

} // namespace korvanth::Util
