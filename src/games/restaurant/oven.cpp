/*
 * Takes a food from the waiter's hands, raises its cooking level step by step and gives it back. A
 * touch puts food on when only the waiter has one, takes it off when only the oven has one, and
 * otherwise does nothing. Each step is one bar, whose end calls cookFood again for the next.
 */
#include "games/restaurant/oven.h"

#include "actors/level_access.h"
#include "core/show.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "games/restaurant/food.h"
#include "games/restaurant/restaurant_names.h"
#include "games/restaurant/store.h"
#include "games/restaurant/waiter.h"
#include "ui/progress_bar.h"

namespace korvanth {
namespace {

constexpr Vec3 grateOffset{0, 0.1f};

} // namespace

void Oven::describe(Schema& schema) {
    Furniture::describe(schema);
    KORVANTH_SETTINGS(schema, progressBars);
}

void Oven::joinService() {
    Store::Instance->ovens.emplace_back(this);
    setEnableBehave(true);
}

void Oven::setEnableBehave(bool behave) {
    Log::info("oven set enableBehave to {0}", behave);
    if (behave && boxCollider)
        boxCollider->setEnabled(true);
}

void Oven::use() {
    Waiter* waiter = Waiter::ofPlayer();
    if (!waiter)
        return;
    if (waiter->hasFood() && !food) {
        food = &waiter->moveFoodTo(object());
        food->setLocalPosition(grateOffset);
        playSound(Sounds::cook);
        cookFood(*Ref(food->component<Food>()));
    } else if (!waiter->hasFood() && food) {
        waiter->takeFood(*std::exchange(food, nullptr));
        playSound(Sounds::handle);
        stopCooking();
    }
}

void Oven::cookFood(Food& dish) {
    // The level picks both the bar and the time: with two bars and two times a raw food goes from
    // 0 to 1 to 2 and stays there. A negative level becomes a huge index and ends here as well. A
    // food put back on starts its current step with the full time.
    const auto level = static_cast<std::size_t>(dish.cookingLevel());
    if (level >= progressBars.size() || level >= dish.cookingTimes.size())
        return;
    ProgressBar& bar = *progressBars[level];
    cooking_ = runBar(bar, dish.cookingTimes[level], [this, bar = Ref(&bar), dish = Ref(&dish)] {
        dish->setCookingLevel(dish->cookingLevel() + 1);
        playSound(Sounds::cooked);
        // The old bar is hidden only after the next step has shown its own, so each step needs a
        // separate bar.
        cookFood(*dish);
        showObjectOf(bar, false);
    });
}

void Oven::stopCooking() {
    // A stopped routine does not reach the call that hides its bar, so all of them are hidden
    // here.
    cooking_.stop();
    for (const ProgressBar* bar : progressBars)
        showObjectOf(bar, false);
}

} // namespace korvanth
