/*
 * Turns contacts into collected items. A trigger contact reaches tryCollect, which checks who
 * touches and whether collecting is allowed, and then calls OnCollect at once or starts a flight
 * that calls it on arrival. OnCollect grants the item, raises the event, drops loot and sends the
 * pickup away. The marks collected, collectedForNpc_ and leaving_ are shared by these steps, and
 * isSpentFor reads them to keep one pickup from being granted twice, which matters because
 * contacts repeat and several flights can run together.
 */
#include "actors/collectable.h"

#include "actors/floating_text.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/editions.h"
#include "core/names.h"
#include "core/save_manager.h"
#include "core/zoom_fade.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "progression/loot_container.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float flightStepInterval = 0.05f;
/// The share of its speed at which a pickup backs away before it comes.
constexpr float backingSpeedRatio = 0.25f;
constexpr float arrivalMargin = 0.01f;

constexpr float quickFadeScaleRange = 0.3f;
constexpr float quickFadeDuration = 0.4f;

bool isAbsorber(const Collider& coll) {
    return coll.object().name() == ObjectNames::playerAbsorber;
}

bool belongsToPlayer(const Collider& coll) {
    return isPlayerBody(coll) || isAbsorber(coll);
}

// True for as long as the key is held, not just at the press, so a lasting contact sees it on each
// call.
bool isInteracting() {
    const UIManager* ui = levelInterface();
    return (ui && ui->pressedInteractKey) || Input::held(Key::E);
}

// Without a player the answer is no, so the full-health rule then holds nothing back.
bool playerHasFullHp() {
    Player* player = levelPlayer();
    return player && player->maxHitPoint() == player->hitPoint();
}

} // namespace

void Collectable::describe(Schema& schema) {
    Colliderable::describe(schema);
    // The two collected marks are settings as well, so a pickup can begin as already collected.
    KORVANTH_SETTINGS(schema, collected, collectedForNpc_, allowColliderName, allowColliderNames, collideAutoCollect,
                      collideAutoCollectForNpc, disableCollectIfPlayerFullHp, enableCollectDelay,
                      resetCollectedWhenTriggerExit, ignoreCollectedWhenInteracting, minAdjacentCollectInterval,
                      enableAbsorb, absorbMoveSpeed, absorbInverseMoveMaxSteps);
    KORVANTH_SETTINGS(schema, autoUseWhenCollect, itemId, resourceName, soundName, afterCollected, zoomFadeWhenCollect,
                      destroyAfterCollect, destroyDelay, disableAfterCollect, autoDestroyDelayAfterShow,
                      autoDisableDelayAfterShow);
    KORVANTH_SETTINGS(schema, spriteRenderer, randomMoveWhenDrop, enableCollectText, collectTextColor,
                      collectTextDuration, showImageForCollectText, enableDisplayText, displayTextString,
                      displayTextOffset, textCanvas, enableShowTooltip, tooltipTemplate);
    KORVANTH_OPERATIONS(schema, &Collectable::use);
}

void Collectable::start() {
    // This start replaces the one of Colliderable, so it has to call reset itself. Polling stays
    // off as long as enableCollisionChecking is false, as the constructor sets it.
    reset();
    if (!spriteRenderer)
        spriteRenderer = object().componentInChildren<SpriteRenderer>();
    spriteOutline = object().componentInChildren<SpriteOutline>();
    if (enableCollectDelay > 0) {
        // Only tryCollect looks at this flag; a direct call of OnCollect is not held back by the
        // delay.
        enableCollect = false;
        Tweens::delayedCall(*this, enableCollectDelay, [this] { enableCollect = true; });
    }
    if (autoDestroyDelayAfterShow > 0)
        object().destroy(autoDestroyDelayAfterShow);
    if (autoDisableDelayAfterShow > 0)
        Tweens::delayedCall(*this, autoDisableDelayAfterShow, [this] { object().setActive(false); });
}

bool Collectable::isAllowedNpc(const Collider& coll) const {
    const std::string& name = coll.object().name();
    return name == allowColliderName || std::ranges::find(allowColliderNames, name) != allowColliderNames.end();
}

void Collectable::tryCollect(Collider& coll) {
    // The absorber reaches a pickup on whatever layer it lies, while the player's body and the
    // named collectors need it to be on the interactable layer.
    const bool reaches = isAbsorber(coll) || ((isPlayerBody(coll) || isAllowedNpc(coll)) &&
                                              object().layer().name() == LayerNames::interactable);
    if (!reaches || !enableCollect)
        return;

    const bool interact = isInteracting();
    // With collideAutoCollect off, a touch alone does nothing for the player; onTriggerStay keeps
    // asking, so the key also works later during the same contact.
    const bool byPlayer = belongsToPlayer(coll) && (interact || collideAutoCollect);
    const bool byNpc = collideAutoCollectForNpc && isAllowedNpc(coll);
    if (!(byPlayer || byNpc) || (disableCollectIfPlayerFullHp && playerHasFullHp()))
        return;

    // Repeated collecting with the interact key exists only without a flight: both checks around a
    // flight pass false, so a pickup that is already collected does not take off again.
    if (!enableAbsorb)
        OnCollect(coll, ignoreCollectedWhenInteracting && interact);
    else if (!isSpentFor(coll, false))
        startRoutine(flyTo(&coll));
}

/// Every step of a lasting contact adds a flight, and their steps add up: so the pickup gathers speed and follows a
/// moving collector. The first flight to arrive ends them all.
Routine Collectable::flyTo(Ref<Collider> coll) {
    // The target is fixed when the flight starts; the collector is used again only to test that it
    // still exists and to hand it to OnCollect.
    const Vec2 target = coll->object().position();
    const Vec2 away = (object().position().xy() - target).normalized();
    for (int step = 0; coll && !isSpentFor(*coll, false); ++step) {
        // With a speed of 0.04 and 2 such steps, the pickup backs away by 0.01 twice and then
        // comes 0.04 closer per step. With 0 steps it comes straight away.
        if (step < absorbInverseMoveMaxSteps) {
            object().moveBy(away * (absorbMoveSpeed * backingSpeedRatio));
        } else {
            object().moveTo(moveTowards(object().position().xy(), target, absorbMoveSpeed));
            // The margin is one more step plus a little, so at a speed of 0.04 the pickup counts
            // as arrived within 0.05 and need not hit the target exactly.
            if (distance(object().position().xy(), target) < absorbMoveSpeed + arrivalMargin) {
                OnCollect(*coll, false);
                co_return;
            }
        }
        co_await seconds(flightStepInterval);
    }
}

// The player and the other collectors have separate marks and times, so collecting by one side
// leaves the pickup open to the other unless it is leaving. Leaving blocks everyone, even when
// ignoreCollected is set.
bool Collectable::isSpentFor(const Collider& coll, bool ignoreCollected) const {
    // Without ignoreCollected an earlier collection blocks for good. With it, only a recent one
    // does: at an interval of 0.3, a collection at 10.0 blocks a call at 10.2 but not one at 10.4.
    const auto blocks = [&](float lastTime) {
        return !ignoreCollected || Time::now() - lastTime < minAdjacentCollectInterval;
    };
    return leaving_ || (collected && belongsToPlayer(coll) && blocks(lastCollectTime)) ||
           (collectedForNpc_ && isAllowedNpc(coll) && blocks(lastCollectTimeNpc));
}

void Collectable::OnCollect(Collider& coll, bool ignoreCollected) {
    if (isSpentFor(coll, ignoreCollected))
        return;
    playSound(soundName);
    // The marks are set in here, before the event and the loot, so whatever those set off already
    // finds the pickup collected.
    grant(coll);
    afterCollected();
    if (auto* loot = object().component<LootContainer>())
        loot->DropLoot();
    if (zoomFadeWhenCollect)
        fadeOut();
    if (destroyAfterCollect)
        leave();
    if (disableAfterCollect)
        object().setActive(false);
}

// Marks the pickup before its effect runs. The player's absorber counts as the player; whoever
// else collects is noted on the other side.
void Collectable::grant(Collider& coll) {
    const bool byPlayer = belongsToPlayer(coll);
    if (byPlayer) {
        collected = true;
        lastCollectTime = Time::now();
    } else {
        collectedForNpc_ = true;
        lastCollectTimeNpc = Time::now();
    }

    if (!autoUseWhenCollect)
        store();
    else if (byPlayer)
        use();
    else
        useForNpc(coll);
}

void Collectable::store() {
    // The bag and the save are handled independently, so a pickup with both an itemId and a
    // resourceName goes into both. Where the bag or the save manager does not exist, that half is
    // skipped.
    if (ItemBag* bag = Seams::get().bag.get(); bag && itemId != noItem) {
        bag->add(itemId);
        refreshInterface();
    }
    if (SaveManager* saves = SaveManager::Instance; saves && !isBlank(resourceName)) {
        saves->loadedSaveData.addResource(resourceName);
        // The save is written with each collected resource, not gathered up for later.
        saves->SaveGame(saves->loadedSaveData);
    }
}

void Collectable::fadeOut() {
    GameManager* game = GameManager::instance;
    if (!game || !spriteRenderer)
        return;
    const Vec3 position = object().position();
    if (game->gameName != GameNames::dunmarrow) {
        // The routine is started on the game manager and not on this pickup, which may be
        // destroyed right after.
        game->startRoutine(
            Util::createZoomFadingEffect(spriteRenderer->sprite, position, VFX::FadeType::FadeOut, 1, 1));
        return;
    }
    ZoomFadeOptions options;
    options.rot = object().rotation();
    options.spriteLocalScale = spriteRenderer->object().localScale();
    Util::createZoomFadingEffectTween(spriteRenderer->sprite, position, VFX::FadeType::FadeOut, object().localScale().x,
                                      quickFadeScaleRange, quickFadeDuration, options);
    // The pickup may linger for destroyDelay, and its own sprite would otherwise stay visible
    // beside the effect.
    spriteRenderer->setEnabled(false);
}

void Collectable::leave() {
    // From here on isSpentFor refuses every collector, which covers the time until the object is
    // really destroyed.
    leaving_ = true;
    // This has to come before hideLabel, which gives up the handle.
    if (displayText_)
        Log::info("Destroy {0}", displayText_->text->text);
    hideLabel();
    hidePlayerHints();
    // A negative delay counts as none.
    object().destroy(std::max(destroyDelay, 0.f));
}

} // namespace korvanth
