/*
 * Enters the restaurant's component types in the registry that the caller passes. A new component
 * needs its header included here and its type named in one of the add calls, whose grouping is
 * only for reading.
 */
#include "restaurant/restaurant_components.h"

#include "engine/scene/registry.h"
#include "restaurant/customer.h"
#include "restaurant/dinner_table.h"
#include "restaurant/food.h"
#include "restaurant/fridge.h"
#include "restaurant/oven.h"
#include "restaurant/rating.h"
#include "restaurant/store.h"
#include "restaurant/task_page.h"
#include "restaurant/waiter.h"

namespace korvanth {

void registerRestaurantComponents(Registry& registry) {
    registry.add<Store, Customer, DinnerTable, Rating, RatingBar, RatingText, AllowEnabledItemByRating>();
    registry.add<Waiter, Food, Oven, Fridge, TrashBin, SelectIngredientPage, SelectIngredientItem>();
    registry.add<TaskPage, Task, AchievementPage, AchievementItem>();
}

} // namespace korvanth
