/*
 * Holds the popularity in a gauge and in the save, and lets furniture unlock by it. A loaded save
 * sets the gauge; after that, guests who leave and rewarded ads go through change, which moves
 * both numbers and writes the save. Locks listen to the gauge and compare its value with their own
 * minimum.
 */
#include "games/restaurant/rating.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "games/restaurant/store.h"
#include "ui/death_menu.h"

namespace korvanth {
namespace {

constexpr int adReward = 10;

} // namespace

Rating* Rating::ofStore() {
    return Store::Instance ? Store::Instance->object().component<Rating>() : nullptr;
}

void Rating::onCreate() {
    Seams& seams = Seams::get();
    seams.saveApplied.add(*this, [this](const Save& save) { take(save); });
    seams.adRewarded.add(*this, [this](AdsIntention intention) {
        if (intention == AdsIntention::FetchRating)
            change(adReward);
    });
    seams.levelFinishedScreenFilled.add(*this, [this](Object& screen) {
        // The popularity won or lost in the level: a start at 50 and an end at 47 give -3.
        if (const DeathMenu* menu = screen.component<DeathMenu>())
            showNumber(menu->ratingChangeText, value() - startValue);
    });
}

void Rating::take(const Save& save) {
    if (!isEdition(Editions::crestavel))
        return;
    setValue(save.storeRating);
    // Read back from the gauge, whose bounds may have altered the saved number, so that the
    // level's change begins at 0.
    startValue = value();
    GameManager::instance->startPesos = GameManager::instance->pesos();
}

void Rating::change(int amount) {
    add(amount);
    if (SaveManager* keeper = SaveManager::Instance) {
        keeper->loadedSaveData.storeRating += amount;
        keeper->SaveGame(keeper->loadedSaveData);
    }
}

void RatingBar::start() {
    useFighterHp = false;
    ValueBar<Rating>::start();
}

void AllowEnabledItemByRating::describe(Schema& schema) {
    AllowEnabledItem::describe(schema);
    KORVANTH_SETTINGS(schema, minRating);
}

void AllowEnabledItemByRating::start() {
    AllowEnabledItem::start();
    if (Rating* rating = Rating::ofStore())
        rating->OnUIChange.add(*this, [this] { UIUpdate(); });
}

bool AllowEnabledItemByRating::isEnabled() {
    const Rating* rating = Rating::ofStore();
    // The limit is inclusive: a minRating of 20 opens at 20. Without a store rating the item stays
    // locked.
    return rating && rating->value() >= minRating;
}

} // namespace korvanth
