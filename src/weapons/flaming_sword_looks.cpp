// How a bullet cross-fades its pictures, hides when it is spent, and is made whole again for its next life.
#include "core/show.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "weapons/flaming_sword.h"

namespace korvanth {
namespace {

using Renderers = std::vector<Ref<SpriteRenderer>>;

// A fade out and the fade in that goes with it share this time, so the two pictures overlap for
// the whole of it.
constexpr float crossFadeSeconds = 0.4f;
constexpr std::string_view lightChild = "Light";

// Only the alpha is tweened; the red, green and blue of the renderer stay as they are.
void fade(SpriteRenderer& renderer, float alpha) {
    Tweens::field(renderer, renderer.color.a, alpha, crossFadeSeconds);
}

// Each index wraps at the size of its own list, so one pair of counters can serve lists of
// different lengths. With 2 renderers and 3 sprites, indexes 1 and 1 put sprite 1 on renderer 1
// and fade it out, while renderer 0 fades in.
void crossFade(const Renderers& renderers, const std::vector<Sprite>& sprites, std::size_t rendererIndex,
               std::size_t spriteIndex) {
    // An empty list would make the remainders below divide by zero.
    if (renderers.empty() || sprites.empty())
        return;
    SpriteRenderer& leaving = *renderers[rendererIndex % renderers.size()];
    leaving.sprite = sprites[spriteIndex % sprites.size()];
    fade(leaving, 0);
    fade(*renderers[(rendererIndex + 1) % renderers.size()], 1);
}

void hideLast(const Renderers& renderers) {
    if (renderers.empty())
        return;
    renderers.back()->color.a = 0;
    renderers.back()->setEnabled(false);
}

// Pairs the renderers by index and stops at the end of the shorter list.
void copyLooks(const Renderers& to, const Renderers& from) {
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        // A fade left over from the last life would go on writing its alpha over the colour copied
        // below.
        Tweens::stopAll(*to[i]);
        to[i]->sprite = from[i]->sprite;
        to[i]->color = from[i]->color;
    }
}

} // namespace

// Body and head share the two counters, which wrap at the sizes of the body's lists. With 2
// renderers and 3 sprites they run 0 and 0, 1 and 1, 0 and 2, 1 and 0.
void FlamingSword::alternateBulletSprite() {
    if (spriteRenderers.empty() || sprites.empty())
        return;
    crossFade(spriteRenderers, sprites, currentSpriteRendererIndex, currentSpriteIndex);
    crossFade(headSpriteRenderers, headSprites, currentSpriteRendererIndex, currentSpriteIndex);
    currentSpriteRendererIndex = (currentSpriteRendererIndex + 1) % static_cast<int>(spriteRenderers.size());
    currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(sprites.size());
}

void FlamingSword::hide() {
    if (spriteRenderer)
        spriteRenderer->setEnabled(false);
    hideLast(spriteRenderers);
    hideLast(headSpriteRenderers);
    if (!headSpriteRenderers.empty())
        headSpriteRenderers.front()->setEnabled(false);
    // Without its collider the hidden bullet no longer takes part in collisions while its object
    // lives on.
    if (Collider* collider = object().component<Collider>())
        collider->setEnabled(false);
    showExtras(false);
}

/// Nothing is destroyed here, because a pooled bullet needs it all again.
void FlamingSword::showExtras(bool shown) {
    if (Animator* animator = object().component<Animator>())
        animator->setEnabled(shown);
    show(object().child(lightChild), shown);
    show(bulletParticle, shown);
    for (Object* part : objectsNeedHideImmediatelyWhenDestory)
        show(part, shown);
}

// The original must carry a FlamingSword, since its fields are read without a test. Settings that
// a salvo or a command may have changed are taken from it again.
void FlamingSword::forgetLastLife(const Object& original) {
    const FlamingSword& fresh = *original.component<FlamingSword>();
    inverseSpeedDirection = fresh.inverseSpeedDirection;
    useFixedTarget = fresh.useFixedTarget;
    targetPosition = fresh.targetPosition;
    startUpdateBulletDelay = fresh.startUpdateBulletDelay;
    enableAlternateBulletSprite = fresh.enableAlternateBulletSprite;
    // The counters restart along with the copied pictures, so the next cross-fade begins at the
    // first renderer and sprite.
    currentSpriteRendererIndex = 0;
    currentSpriteIndex = 0;

    object().setLocalScale(original.localScale());
    copyLooks(spriteRenderers, fresh.spriteRenderers);
    copyLooks(headSpriteRenderers, fresh.headSpriteRenderers);
    showExtras(true);
}

} // namespace korvanth
