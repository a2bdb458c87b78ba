/*
 * Follows guests from the queue to a table and out again, and checks what a visit leaves in the
 * rating, the counters and the save. A test builds its guests with arrive, waits for a state of
 * the first table with reaches, and then uses the table. What a use does depends on that state: it
 * takes the order, serves the dish in the waiter's hands, or clears up. Patience runs out with
 * time, so the lengths given to run decide which limit is crossed.
 */
#include "games/restaurant/restaurant_test.h"

#include "actors/floating_text.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "gameflow/seams.h"
#include "games/restaurant/customer.h"
#include "games/restaurant/dinner_table.h"
#include "games/restaurant/food.h"
#include "games/restaurant/rating.h"
#include "ui/progress_bar.h"

namespace korvanth {
namespace {

using enum DinnerTable::DinnerTableServingStatus;

class TableServiceTest : public RestaurantTest {
protected:
    static DinnerTable& table(int index = 0) { return *store().tables.at(index); }

    // The guest waits 3 for the order to be taken and 4 for the meal, and the times in the tests
    // are chosen around these two limits. The doubled braces come out of the format as single
    // ones.
    static Ref<Customer> arrive(std::string_view order = "skewer") {
        return &build<Customer>(fmt::format(
            "{{from: guests/{}, position: [-1, -2], Customer: {{waitForServeTimeout: 3, waitForMealTimeout: 4}}}}",
            order));
    }

    static bool reaches(DinnerTable::DinnerTableServingStatus status) {
        return runUntil([=] { return table().servingStatus == status; }, 5);
    }

    static void serve(std::string_view foodName, int level) {
        Food& food = instantiate(*store().findFood(foodName));
        food.setCookingLevel(level);
        waiter().takeFood(food.object());
        table().use();
    }

    static void giveTalent(std::string_view key, int level) {
        SkillRecord& talent = game().player->skills.emplace_back();
        talent.skillName = key;
        talent.skillLevel = level;
    }
};

TEST_F(TableServiceTest, FreeTablesGoToTheQueueOneAtATime) {
    const Ref<Customer> first = arrive(), second = arrive(), third = arrive();
    ASSERT_TRUE(runUntil([&] { return first->targetTable == &table(0); }, 1));
    run(0.4f);
    EXPECT_FALSE(second->targetTable);
    run(1.2f);
    EXPECT_EQ(second->targetTable.get(), &table(1));
    // Two tables are open at the start, so the third guest stays in the queue.
    EXPECT_EQ(store().getWaitingCustomer(), third.get());
    EXPECT_EQ(store().waitingCustomersCountText->text, "1");
}

TEST_F(TableServiceTest, AHappyGuestIsCountedSavedAndForgotten) {
    giveTalent(SkillKeys::sauce, 2);
    arrive();
    ASSERT_TRUE(reaches(WaitingForServe));
    table().use();
    run(3.5f);
    // The meal outlasts what was left of the guest's patience.
    serve("skewer", 1);
    ASSERT_TRUE(reaches(NeedClean));
    run(5.2f);
    EXPECT_EQ(table().servingStatus, NeedClean);
    EXPECT_THAT(store().customers, testing::IsEmpty());
    table().use();
    EXPECT_TRUE(table().isFree());

    open();
    // Without the talent a happy guest adds 1, as the test of haphazard service counts it; with
    // sauce at level 2 the same visit gives 3.
    EXPECT_EQ(Rating::ofStore()->value(), 3);
    EXPECT_EQ(save().getStatsInt("customers_served_current"), 1);
    EXPECT_EQ(save().getStatsInt("customers_served_total"), 1);
}

TEST_F(TableServiceTest, AnOrderTakenOnTheLastStepsStartsNoServeBar) {
    const Ref<Customer> guest = arrive();
    ASSERT_TRUE(reaches(WaitingForServe));
    ASSERT_TRUE(guest->isWalking());
    table().use();
    // 3.7 lies beyond the 3 for taking the order but within the 4 for the meal, so a serve timer
    // left running would show here.
    run(3.7f);
    EXPECT_FALSE(guest->isWalking());
    EXPECT_FALSE(table().waitForServeProgressBar->object().active());
    EXPECT_EQ(table().servingStatus, WaitingForMeal);
    run(6);
    // The saved rating goes below zero, while the value read from it stays at 0.
    EXPECT_EQ(save().storeRating, -1);
    EXPECT_EQ(Rating::ofStore()->value(), 0);
}

TEST_F(TableServiceTest, AWrongDishFreesTheTableAndCostsOnePoint) {
    // Corn is the wrong food; a skewer at level 1 pleases the plain skewer's guest but not this
    // one. The loss grows by one a round, to -1 and then -2.
    for (int lost = 1; const auto& [food, level] : {std::pair("corn", 2), std::pair("skewer", 1)}) {
        arrive("charred_skewer");
        ASSERT_TRUE(reaches(WaitingForServe));
        // Served within the moment in which the guest asks for it charred.
        table().use();
        serve(food, level);
        EXPECT_TRUE(table().isFree());
        run(6);
        EXPECT_FALSE(table().food);
        EXPECT_EQ(save().storeRating, -lost++);
    }
}

// The first table stands so near the wall that a complaint over its guest would begin off the screen.
TEST_F(TableServiceTest, AComplaintAtTheWallStandsWholeOnTheScreen) {
    const Ref<Customer> guest = arrive();
    ASSERT_TRUE(runUntil([&] { return table().customer && !guest->isWalking(); }, 5));
    table().use();
    run(0.2f);
    serve("skewer", 2);
    run(0.5f);
    const auto& texts = game().UIManager->floatingTextManager->floatingTexts;
    const auto complaint = std::ranges::find_if(
        texts, [](const auto& shown) { return shown->active && shown->text->text.starts_with("老板"); });
    ASSERT_NE(complaint, texts.end());
    const Text& words = *(*complaint)->text;
    // The layout is measured in the text's own units, so it needs the world scale before it can be
    // compared with the camera's bounds.
    const float halfWidth = words.layout().size().x * words.object().worldScale().x / 2;
    const Bounds view = Camera::main()->visibleBounds();
    EXPECT_GE(words.object().position().x - halfWidth, view.min.x);
    EXPECT_LE(words.object().position().x + halfWidth, view.max.x);
}

TEST_F(TableServiceTest, HaphazardServiceBlocksNoTable) {
    constexpr int guests = 16;
    for (int i = 0; i < guests; ++i)
        arrive(i % 2 ? "skewer" : "charred_skewer");
    run(1);
    for (int touches = 0; touches < 400 && !store().customers.empty(); ++touches) {
        if (!waiter().hasFood() && Random::value() < 0.3f) {
            waiter().takeFood(instantiate(store().findFood("skewer")->object()));
            waiter().items.back()->component<Food>()->setCookingLevel(Random::range(1, 3));
        }
        Random::pick(store().tables)->use();
        run(Random::range(0.f, 1.5f));
    }
    EXPECT_THAT(store().customers, testing::IsEmpty());
    const int happy = game().killCount();
    EXPECT_GT(happy, 0);
    // A happy guest adds a point and a lost one takes a point: 6 happy out of 16 would give 6 - 10
    // = -4. A guest counted twice or not at all breaks the sum.
    EXPECT_EQ(save().storeRating, happy - (guests - happy)) << "every guest leaves exactly once";
    for (DinnerTable* used : store().tables) {
        used->use();
        EXPECT_TRUE(used->isFree());
    }
}

TEST_F(TableServiceTest, TheCakeTalentLengthensTheWait) {
    giveTalent(SkillKeys::littleCake, 3);
    arrive();
    ASSERT_TRUE(runUntil([] { return table().waitForServeProgressBar->object().active(); }, 5));
    // The plain wait is 3; with the talent at level 3 it ends between 5.8 and 7.3 after the bar
    // appears.
    run(5.8f);
    EXPECT_EQ(table().servingStatus, WaitingForServe);
    EXPECT_TRUE(runUntil([] { return table().isFree(); }, 1.5f));
}

TEST_F(TableServiceTest, PopularityOpensItsTableAtTheNextStart) {
    const auto overlay = named<AllowEnabledItem>("Table4").overlay;
    EXPECT_TRUE(overlay->active());
    for (int ads = 0; ads < 2; ++ads)
        Seams::get().adRewarded(AdsIntention::FetchRating);
    EXPECT_FALSE(overlay->active());
    // The overlay goes at once, but the store takes in the new table only when the scene is opened
    // again.
    EXPECT_EQ(store().tables.size(), 2u);

    open();
    EXPECT_EQ(store().tables.size(), 3u);
}

} // namespace
} // namespace korvanth
