// Effects in which a picture grows as it fades out, or shrinks into place as it fades in.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

#include <optional>

namespace korvanth {

class CanvasGroup;
class Image;
class SpriteRenderer;
enum class Material;

namespace VFX {
enum class FadeType { FadeIn, FadeOut, None };
} // namespace VFX

/// What a tweened effect may be given beyond its picture, place and timing.
struct ZoomFadeOptions {
    std::function<void()> completedCallback;
    /// Lends its colour; without it the picture is white.
    const SpriteRenderer* sourceSpriteRenderer = nullptr;
    std::optional<Material> material;
    Object* parent = nullptr;
    std::optional<float> rot;
    std::optional<Vec3> localScale;
    /// Multiplies the scale that the effect starts with.
    std::optional<Vec3> spriteLocalScale;
};

namespace Util {

/// Ten steps of 0.04 s on an object of its own.
Routine createZoomFadingEffect(Sprite sprite, Vec3 pos, VFX::FadeType fadeType, float originalScale, float scaleRange);

// The tweened forms return the fade, or an empty tween for `FadeType::None`.

/// On an object of its own, which is destroyed at the end.
Tween createZoomFadingEffectTween(Sprite sprite, Vec3 pos, VFX::FadeType fadeType, float originalScale,
                                  float scaleRange, float duration, ZoomFadeOptions options = {});
Tween createZoomFadingEffectTweenForImage(Image& img, VFX::FadeType fadeType, float originalScale, float scaleRange,
                                          float duration, std::function<void()> completedCallback = {});
Tween createZoomFadingEffectTweenForCanvasGroup(CanvasGroup& canvasGroup, VFX::FadeType fadeType, float originalScale,
                                                float startScaleRange, float endScaleRange, float duration,
                                                std::function<void()> completedCallback = {},
                                                bool ignoreTimeScale = false);

} // namespace Util
} // namespace korvanth
