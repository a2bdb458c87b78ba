/*
 * Turns collected pickups into gains. Coins, souls, experience and kill tokens are credited
 * through the game manager and add nothing when there is none. Player supplies look up the level's
 * player instead and leave the gain itself to giveTo().
 */
#include "actors/pickups/supplies.h"

#include "actors/floating_text.h"
#include "actors/health.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/save_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/time/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "ui/character_hud.h"
#include "ui/ui_manager.h"
#include "weapons/flaming_sword.h"

namespace korvanth {
namespace {

constexpr int coinTextSize = 20;
constexpr Vec3 coinTextMotion{0, 0.5f, 0};

} // namespace

void Supply::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, amount, emptyChest);
}

void Coin::describe(Schema& schema) {
    Supply::describe(schema);
    KORVANTH_SETTINGS(schema, displayCollectText);
}

void Coin::use() {
    GameManager* game = GameManager::instance;
    if (!game)
        return;
    game->setPesos(game->pesos() + amount);
    // The pesos are raised first, so a save that reads them finds this coin included.
    if (game->saveOnCollectCoin && SaveManager::Instance)
        SaveManager::Instance->SaveGame(1);
    if (!displayCollectText)
        return;
    FloatingText* text = game->ShowText(fmt::format("+{0}", amount), coinTextSize, collectTextColor,
                                        object().position(), coinTextMotion, collectTextDuration);
    // Set to on or off alike, so the result does not depend on the state the text came with.
    if (text && text->image)
        text->image->setEnabled(showImageForCollectText);
}

void ExpItem::use() {
    if (GameManager::instance)
        GameManager::instance->GrantXP(amount);
}

void Soul::use() {
    if (GameManager* game = GameManager::instance)
        game->setSouls(game->souls() + amount);
}

void KillCountItem::describe(Schema& schema) {
    Supply::describe(schema);
    KORVANTH_SETTINGS(schema, killCountTextShakeScaleStrengthVec, killCountTextShakeScaleDuration);
}

void KillCountItem::start() {
    Supply::start();
    // A token that is no projectile has no FlamingSword, and this listener then does nothing.
    afterCollected.add(*this, [this] {
        if (auto* projectile = object().component<FlamingSword>())
            projectile->speed = 0;
    });
}

void KillCountItem::use() {
    Log::info("killCount +{0}", amount);
    if (GameManager* game = GameManager::instance)
        game->setKillCount(game->killCount() + amount);
    // The count has gone up by now even if there is no interface to show it. Any link down to the
    // text may be absent, and then only the punch is skipped.
    if (const UIManager* ui = levelInterface(); ui && ui->characterHUD && ui->characterHUD->killCountText)
        Tweens::punchScale(ui->characterHUD->killCountText->object(), killCountTextShakeScaleStrengthVec,
                           killCountTextShakeScaleDuration);
}

void PlayerSupply::use() {
    // Done before the player is looked up, so the supply shows as empty even if nobody is there to
    // receive it.
    if (spriteRenderer && emptyChest)
        spriteRenderer->sprite = emptyChest;
    if (Player* player = levelPlayer())
        giveTo(*player);
}

void BloodBag::giveTo(Player& player) {
    player.Heal(amount);
}

void Charger::giveTo(Player& player) {
    // The battery is a Health component on the flashlight's object, so charging means adding to
    // that health.
    if (auto* battery = player.flashLight ? player.flashLight->component<Health>() : nullptr)
        battery->add(amount);
}

void IncreaseMaxHpItem::giveTo(Player& player) {
    player.increaseMaxHp(amount);
}

void IncreaseMaxStaminaItem::giveTo(Player& player) {
    if (auto* stamina = player.object().component<Stamina>()) {
        // The maximum goes up before the refill, so that full stamina has room for it: 100 of 100
        // with an amount of 5 becomes 105 of 105.
        stamina->setMaxValue(stamina->maxValue() + amount);
        stamina->add(amount);
    }
}

} // namespace korvanth
