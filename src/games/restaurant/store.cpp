/*
 * Runs the queue and hands out tables. Two routines work from start on: one gives a free table to
 * the head of the queue, the other refreshes the displayed count, while update moves the waiting
 * guests to their places. All three read the queue through waitingCustomers, which picks it from
 * customers anew each time, so a guest drops out as soon as the status changes.
 */
#include "games/restaurant/store.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/widgets/text.h"
#include "games/restaurant/customer.h"
#include "games/restaurant/dinner_table.h"
#include "games/restaurant/food.h"
#include "games/restaurant/fridge.h"
#include "games/restaurant/oven.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float assignmentInterval = 0.5f;
constexpr float displayInterval = 0.5f;

} // namespace

void Store::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, tables, ovens, customers, foodTemplates, selectIngredientPage, waitingCustomersCountText,
                      secondWaitingCustomersCountText, queueHead, queueStep);
}

void Store::onCreate() {
    // The first store created keeps the place; a later one does not replace it.
    if (!Instance)
        Instance = this;
}

void Store::start() {
    startRoutine(keepAssigningTables());
    startRoutine(keepShowingQueueLength());
}

void Store::update() {
    if (!queueHead)
        return;
    Vec2 place = queueHead->position().xy();
    for (Customer* customer : waitingCustomers()) {
        customer->stepTowards(place);
        // With the head at x = 1 and the default step, guests stand at 1, 1.3, 1.6 and so on. The
        // places are worked out anew each frame, so the queue closes up when its head is given a
        // table.
        place += queueStep;
    }
}

std::vector<Customer*> Store::waitingCustomers() const {
    std::vector<Customer*> queue;
    for (Customer* customer : customers)
        if (customer && customer->status == Customer::CustomerStatus::WaitingGoingInside)
            queue.push_back(customer);
    return queue;
}

Customer* Store::getWaitingCustomer() const {
    const std::vector<Customer*> queue = waitingCustomers();
    return queue.empty() ? nullptr : queue.front();
}

Food* Store::findFood(std::string_view name) const {
    for (const Ref<Object>& candidate : foodTemplates)
        if (Food* food = candidate->component<Food>(); food && food->foodName == name)
            return food;
    return nullptr;
}

Sprite Store::findFoodImageByNameAndCookingLevel(std::string_view name, int level) const {
    const Food* food = findFood(name);
    return food ? food->imageOf(level) : Sprite();
}

Routine Store::keepAssigningTables() {
    for (;;) {
        assignTable();
        co_await seconds(assignmentInterval);
    }
}

Routine Store::keepShowingQueueLength() {
    for (;;) {
        for (Text* text : {waitingCustomersCountText, secondWaitingCustomersCountText})
            showNumber(text, static_cast<int>(waitingCustomers().size()));
        co_await seconds(displayInterval);
    }
}

// Places one guest at most in each pass: with three free tables, three waiting guests set off at
// about 0, 0.5 and 1 second.
void Store::assignTable() {
    const auto free = std::ranges::find_if(tables, [](DinnerTable* table) { return table && table->isFree(); });
    Customer* customer = getWaitingCustomer();
    if (free == tables.end() || !customer)
        return;
    DinnerTable& table = **free;
    Log::info("assign table {0}, {1} to {2}, {3}. table.servingStatus: {4}", table.object(), table.id(),
              customer->object(), customer->id(), enumName(table.servingStatus));
    customer->goTo(table);
    // From here isFree is false, though servingStatus stays Idle until the guest arrives; without
    // this the next pass could give the same table away again.
    table.customer = customer;
}

} // namespace korvanth
