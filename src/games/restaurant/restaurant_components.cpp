/*
 * Enters the restaurant's component classes in the registry, in one call.
 */
#include "games/restaurant/restaurant_components.h"

#include "engine/content/registry.h"
#include "games/restaurant/customer.h"
#include "games/restaurant/dinner_table.h"
#include "games/restaurant/food.h"
#include "games/restaurant/fridge.h"
#include "games/restaurant/oven.h"
#include "games/restaurant/rating.h"
#include "games/restaurant/store.h"
#include "games/restaurant/task_page.h"
#include "games/restaurant/waiter.h"

namespace korvanth {

void registerRestaurantComponents(Registry& registry) {
    // Furniture is left out because joinService is pure virtual, so no object can be made of it;
    // its concrete kinds, DinnerTable and Oven, are entered instead.
    registry.add<Store, Customer, DinnerTable, Rating, RatingBar, RatingText, AllowEnabledItemByRating>();
    registry.add<Waiter, Food, Oven, Fridge, TrashBin, SelectIngredientPage, SelectIngredientItem>();
    registry.add<TaskPage, Task, AchievementPage, AchievementItem>();
}

} // namespace korvanth
