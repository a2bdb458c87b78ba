/*
 * Moves food into and out of the waiter's hands. Touching the fridge opens the store's page and
 * notes the fridge on it; a button's select then has that fridge make the food and closes the
 * page, so use must come before select. The bin empties the hands again.
 */
#include "games/restaurant/fridge.h"

#include "actors/level_access.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "games/restaurant/food.h"
#include "games/restaurant/oven.h"
#include "games/restaurant/restaurant_names.h"
#include "games/restaurant/store.h"
#include "games/restaurant/waiter.h"

#include <algorithm>

namespace korvanth {

void Fridge::use() {
    SelectIngredientPage& page = *Store::Instance->selectIngredientPage;
    page.object().setActive(true);
    page.fridge = this;
}

void Fridge::createFood(std::string_view name) {
    Waiter* waiter = Waiter::ofPlayer();
    if (!waiter || waiter->hasFood())
        return;
    const Store& store = *Store::Instance;
    const Food* raw = store.findFood(name);
    if (!raw) {
        Log::error("the store has no food named \"{}\"", name);
        return;
    }
    // A new instance is handed over, so the template stays in the store for the next request.
    waiter->takeFood(instantiate(raw->object()));
    // The hint appears when no oven is free for the new food. Null entries count as taken, and a
    // store without ovens counts as full.
    if (std::ranges::all_of(store.ovens, [](const Oven* oven) { return !oven || oven->food; }))
        Util::startGuideDialogue(Guides::canDropFoodToTrashBin, true);
}

void SelectIngredientItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, itemName);
    KORVANTH_OPERATIONS(schema, &SelectIngredientItem::select);
}

void SelectIngredientItem::select() {
    const SelectIngredientPage& page = *SelectIngredientPage::Instance;
    page.fridge->createFood(itemName);
    page.object().setActive(false);
}

void TrashBin::use() {
    if (Waiter* waiter = Waiter::ofPlayer(); waiter && waiter->hasFood()) {
        waiter->dropFood();
        playSound(Sounds::discard);
    }
}

} // namespace korvanth
