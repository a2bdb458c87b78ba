/*
 * Uses the kitchen's objects directly and lets time run between the touches, to check how food
 * moves from the fridge through the waiter's hands to the oven or the bin.
 */
#include "games/restaurant/restaurant_test.h"

#include "games/restaurant/food.h"
#include "games/restaurant/fridge.h"
#include "games/restaurant/oven.h"

namespace korvanth {
namespace {

class KitchenTest : public RestaurantTest {
protected:
    static Food& fetch(std::string_view name) {
        named<Fridge>("Fridge").createFood(name);
        return *waiter().items.back()->component<Food>();
    }
};

TEST_F(KitchenTest, TakingAFoodOffKeepsItsLevelAndRestartsTheStep) {
    Oven& oven = named<Oven>("Oven1");
    Food& food = fetch("skewer");
    food.cookingTimes = {1, 2, 1};
    oven.use();
    run(2.5f);
    oven.use();
    run(2);
    EXPECT_EQ(food.cookingLevel(), 1);

    // The second step takes 2 and had run for 1.5 when the food came off. Another 1.5 would finish
    // it if that time were kept. The 4 after it would be enough for the third step too.
    oven.use();
    run(1.5f);
    EXPECT_EQ(food.cookingLevel(), 1);
    run(4);
    EXPECT_EQ(food.cookingLevel(), 2) << "the oven has two bars";
}

TEST_F(KitchenTest, FullHandsTakeNothingUntilTheBinEmptiesThem) {
    Oven& oven = named<Oven>("Oven1");
    const Ref<Food> cooking = &fetch("fish");
    oven.use();
    const Ref<Food> carried = &fetch("corn");
    EXPECT_EQ(&fetch("skewer"), carried.get());
    oven.use();
    EXPECT_EQ(oven.food.get(), &cooking->object());

    for (int touches = 0; touches < 2; ++touches)
        named<TrashBin>("Bin").use();
    runFrames();
    EXPECT_FALSE(carried);
    EXPECT_TRUE(cooking);
}

} // namespace
} // namespace korvanth
