/*
 * Runs a meal as a state machine on servingStatus: Idle, WaitingForServe, WaitingForMeal, Eating,
 * NeedClean and back to Idle. The guest's touch, through useForNpc, makes the first step, and the
 * player's touches, through use, take the order, serve the dish and clear the plate. Patience runs
 * beside this in one bar routine at a time, whose end sends the guest away through customerExit,
 * as a refused dish does. Each departure goes through customerExit, which clears customer, stops
 * the bars and changes the popularity.
 */
#include "games/restaurant/dinner_table.h"

#include "actors/level_access.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "core/skill_keys.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "games/restaurant/customer.h"
#include "games/restaurant/food.h"
#include "games/restaurant/rating.h"
#include "games/restaurant/restaurant_names.h"
#include "games/restaurant/store.h"
#include "games/restaurant/waiter.h"
#include "ui/progress_bar.h"

namespace korvanth {
namespace {

using enum DinnerTable::DinnerTableServingStatus;

constexpr int wellDoneLevel = 2;
constexpr float wishHeight = 0.2f;
constexpr float wishSeconds = 0.1f;
constexpr float refusedFoodSeconds = 0.5f;
constexpr float mealSeconds = 2;

constexpr int ratingTextSize = 14;
constexpr Vec3 ratingTextOffset{0, 0.1f};
constexpr Vec3 ratingTextMotion{0, 0.2f};
constexpr float ratingTextDuration = 2;
// A complaint is followed at once by the popularity text, which rises from the table through the height of a guest's
// head; the complaint stands above the end of that rise, so the two are never drawn over each other.
constexpr float complaintClearance = 0.15f;
// Comes to 0.1 + 0.2 * 2 + 0.15 = 0.65, against 0.2 for a wish spoken while ordering.
constexpr float complaintHeight = ratingTextOffset.y + ratingTextMotion.y * ratingTextDuration + complaintClearance;
constexpr Color praiseColor{0.16f, 0.8f, 0.16f};
constexpr Color blameColor{0.85f, 0.17f, 0.17f};

} // namespace

void DinnerTable::describe(Schema& schema) {
    Furniture::describe(schema);
    KORVANTH_SETTINGS(schema, servingStatus, customer, waitForServeProgressBar, waitForMealProgressBar, seatOffset);
    KORVANTH_OPERATIONS(schema, &DinnerTable::customerExit);
    schema.property("isFree", &DinnerTable::isFree);
}

void DinnerTable::joinService() {
    Store::Instance->tables.emplace_back(this);
}

Vec2 DinnerTable::seat() const {
    return object().position().xy() + seatOffset;
}

void DinnerTable::update() {
    // With the default offset a table at height 2 has its seat at 2.1, and a guest coming from
    // below is seated on passing 2, before reaching that point. Once the guest sits, isWalking has
    // to be false, or the patience bar would start afresh in every frame.
    if (customer && customer->isWalking() && customer->object().position().y > object().position().y)
        seatCustomer();
}

void DinnerTable::useForNpc(Collider& coll) {
    if (servingStatus != Idle)
        return;
    Customer* arrived = coll.object().component<Customer>();
    // Guests bound for other tables may touch this one on their way, so only the one whose
    // targetTable it is gets taken in. For others the mark is cleared, so that the touch still to
    // come can count.
    if (arrived && arrived->targetTable == this) {
        customer = arrived;
        servingStatus = WaitingForServe;
    } else {
        setCollectedForNpc(false);
    }
}

// Taking an order needs nothing in hand, serving needs a food, and a touch while the table is Idle
// or Eating does nothing.
void DinnerTable::use() {
    Waiter* waiter = Waiter::ofPlayer();
    if (servingStatus == WaitingForServe)
        ordering_ = startRoutine(takeOrder());
    else if (servingStatus == WaitingForMeal && waiter && waiter->hasFood())
        serve(*waiter);
    else if (servingStatus == NeedClean)
        clean();
}

void DinnerTable::seatCustomer() {
    customer->sitDown();
    // A quick waiter has taken the order on the customer's last steps.
    if (servingStatus != Idle && servingStatus != WaitingForServe)
        return;
    Log::info("waitForServeProgressBar: {}", waitForServeProgressBar->object());
    beginWaiting(*waitForServeProgressBar, customer->waitForServeTimeout());
    Util::startGuideDialogue(Guides::waitingForServe, true);
}

Routine DinnerTable::takeOrder() {
    stopWaiting();
    // Set before the pause below, so that a dish brought during it can already be served.
    servingStatus = WaitingForMeal;
    customer->showOrder(true);
    playSound(Sounds::order);
    if (customer->requireCookLevel == wellDoneLevel) {
        customer->say("老板，我要烤的焦一点的", wishHeight);
        Util::startGuideDialogue(Guides::needHigherCookingLevel, true);
        co_await seconds(wishSeconds);
    }
    beginWaiting(*waitForMealProgressBar, customer->waitForMealTimeout());
    Util::startGuideDialogue(Guides::waitingForMeal, true);
}

void DinnerTable::serve(Waiter& waiter) {
    stopWaiting();
    food = &waiter.moveFoodTo(object());
    customer->showOrder(false);

    const Food& dish = *Ref(food->component<Food>());
    const bool isRightFood = dish.foodName == customer->requireFoodName;
    if (isRightFood && dish.cookingLevel() == customer->requireCookLevel) {
        playSound(Sounds::serve);
        customer->pay();
        servingStatus = Eating;
        startRoutine(eat());
        return;
    }
    // Said before customerExit, which clears customer.
    customer->say(isRightFood ? "老板，你烤的程度和我要求的不一样啊" : "老板，你上错菜了吧", complaintHeight);
    customerExit(false);
    food->destroy(refusedFoodSeconds);
}

Routine DinnerTable::eat() {
    co_await seconds(mealSeconds);
    food->component<Food>()->setIsEaten(true);
    // Counted before the departure, which writes the save.
    for (const char* counter : {Counters::servedCurrent, Counters::servedTotal})
        SaveManager::Instance->loadedSaveData.addStatsInt(counter);
    customerExit(true);
    // A fed guest counts as one kill for the level.
    GameManager::instance->setKillCount(GameManager::instance->killCount() + 1);
    Util::startGuideDialogue(Guides::needClean, true);
}

void DinnerTable::clean() {
    if (food)
        food->destroy();
    playSound(Sounds::handle);
    becomeIdle();
}

void DinnerTable::becomeIdle() {
    servingStatus = Idle;
    setCollectedForNpc(false);
}

void DinnerTable::customerExit(bool isHappy) {
    if (!customer)
        return;
    stopWaiting();
    // Cleared before the table can turn Idle, since isFree asks for both. A second call then finds
    // no customer and does not change the popularity again.
    std::exchange(customer, nullptr)->leave();
    changeRating(isHappy);
    if (isHappy) {
        servingStatus = NeedClean;
    } else {
        playSound(Sounds::complaint);
        becomeIdle();
    }
}

void DinnerTable::changeRating(bool isHappy) const {
    // With sauce at level 2 a happy guest brings 1 + 2 = 3, shown as +3; an unhappy one costs 1
    // whatever the talent.
    const int change = isHappy ? 1 + Waiter::talentLevel(SkillKeys::sauce) : -1;
    GameManager::instance->ShowText(fmt::format("人气{:+}", change), ratingTextSize, isHappy ? praiseColor : blameColor,
                                    object().position() + ratingTextOffset, ratingTextMotion, ratingTextDuration);
    if (Rating* rating = Rating::ofStore())
        rating->change(change);
}

void DinnerTable::beginWaiting(ProgressBar& bar, float patience) {
    bar.owner = &customer->object();
    // Both bars share waiting_, so the previous wait must be over or stopped before another
    // begins.
    waiting_ = runBar(bar, patience, [this] { customerExit(false); });
}

void DinnerTable::stopWaiting() {
    // An order still in its wishSeconds pause is stopped too; otherwise it would go on to start
    // the meal bar after the dish was served or the guest had gone.
    ordering_.stop();
    waiting_.stop();
    for (const ProgressBar* bar : {waitForServeProgressBar, waitForMealProgressBar})
        showObjectOf(bar, false);
}

} // namespace korvanth
