// What a pickup shows while a collector touches it: its label, a tooltip, an outline and the interact button.
#include "actors/collectable.h"
#include "actors/floating_text.h"
#include "actors/level_access.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

constexpr int labelFontSize = 25;
/// In effect, until it is hidden.
constexpr float labelDuration = 999999;
constexpr Vec3 tooltipOffset{0, 0.25f, 0};

/// Only a touch screen needs the button.
void showInteractButton(bool show) {
    UIManager* ui = levelInterface();
    // The interface is tested first, so the game manager is not touched when there is none.
    if (!ui || !GameManager::instance->isMobile)
        return;
    if (ui->interactButton)
        ui->interactButton->setActive(show);
    // Hiding the button also forgets its press, which isInteracting would otherwise still report
    // at the next pickup.
    if (!show)
        ui->pressedInteractKey = false;
}

} // namespace

void Collectable::onTriggerEnter(Collider& coll) {
    // The check spares the work of gathering these values when logging is off.
    if (Log::enabled())
        Log::info("{0} {1} (bounds: {2}, isTrigger: {3}) enter {4}", coll.type().name, coll.object().name(),
                  coll.bounds(), coll.isTrigger(), object().name());
    // A pickup that waits for its destruction has already put its hints away and must not show
    // them again.
    if (leaving_)
        return;
    if (isPlayerBody(coll) || isAllowedNpc(coll))
        showLabel();
    // The hints are for the player's body alone; a named collector gets just the label.
    if (isPlayerBody(coll))
        showPlayerHints(coll.object());
    tryCollect(coll);
}

void Collectable::onTriggerExit(Collider& coll) {
    Log::info("{0} exit {1}", coll.object().name(), object().name());
    if (isPlayerBody(coll) || isAllowedNpc(coll))
        hideLabel();
    if (isPlayerBody(coll))
        hidePlayerHints();
    // Only the player's mark is lifted; collectedForNpc_ and both times stay as they are.
    if (resetCollectedWhenTriggerExit)
        collected = false;
}

// A disabled pickup may not hear of the exit, so the hints are taken down here too. After leave
// has done so already, both calls find nothing to do.
void Collectable::onDisable() {
    hideLabel();
    hidePlayerHints();
}

void Collectable::showLabel() {
    UIManager* ui = levelInterface();
    // One label serves all collectors, so a second one entering does not ask for another.
    if (!enableDisplayText || displayText_ || !ui)
        return;
    displayText_ = ui->ShowText(displayTextString.empty() ? object().name() : displayTextString, labelFontSize,
                                Color::white, object().position() + displayTextOffset, {}, labelDuration, textCanvas);
}

// The handle is dropped at once, because the pool gives a hidden text to the next caller.
void Collectable::hideLabel() {
    if (FloatingText* label = std::exchange(displayText_, nullptr))
        label->Hide();
}

void Collectable::showPlayerHints(Object& player) {
    hinting_ = true;
    if (enableShowTooltip && tooltipTemplate && !tooltipInstance) {
        // The tooltip is attached to the player and would not vanish with the pickup, so
        // hidePlayerHints destroys it explicitly.
        tooltipInstance = &instantiate(*tooltipTemplate, &player);
        tooltipInstance->setLocalPosition(tooltipOffset);
    }
    if (!collideAutoCollect)
        showInteractButton(true);
    if (spriteOutline)
        spriteOutline->setEnabled(true);
}

void Collectable::hidePlayerHints() {
    // The interact button is shared by all pickups. Without this test, a pickup that the player is
    // not touching would switch it off for another one when it gets disabled.
    if (!std::exchange(hinting_, false))
        return;
    if (Object* tooltip = std::exchange(tooltipInstance, nullptr))
        tooltip->destroy();
    if (!collideAutoCollect)
        showInteractButton(false);
    if (spriteOutline)
        spriteOutline->setEnabled(false);
}

} // namespace korvanth
