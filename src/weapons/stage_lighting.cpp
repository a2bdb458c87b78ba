/*
 * Sets the level's bloom and global light through the GameManager, which also keeps the original
 * values that the restoring functions return to.
 */
#include "weapons/stage_lighting.h"

#include "engine/render/light_2d.h"
#include "engine/time/tween.h"
#include "gameflow/game_manager.h"

namespace korvanth::StageLighting {

void setBloom(float intensity) {
    if (GameManager::instance)
        GameManager::instance->mainVolumeProfile.setBloomIntensity(intensity);
}

void restoreBloom() {
    if (GameManager::instance)
        setBloom(GameManager::instance->originalBloomIntensity);
}

void dimLight(float ratio, float duration) {
    Light2D* light = GameManager::instance ? GameManager::instance->globalLight.get() : nullptr;
    if (!light)
        return;
    // A share of the starting intensity, not of the present one: dimming by 0.5 twice leaves half
    // the light, not a quarter.
    const float intensity = GameManager::instance->globalLightOriginalIntensity * ratio;
    // Needed before an instant change too, or an earlier tween would go on overwriting the new
    // value.
    Tweens::stopAll(*light);
    if (duration > 0)
        Tweens::field(*light, light->intensity, intensity, duration).inRealTime();
    else
        light->intensity = intensity;
}

void restoreLight(float duration) {
    dimLight(1, duration);
}

} // namespace korvanth::StageLighting
