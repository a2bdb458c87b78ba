// A table and the course of a meal at it: the customer sits down, orders, is served, eats and leaves a plate to clear.
// One who waits too long or gets the wrong dish leaves unhappy, and the table is free at once.
#pragma once

#include "games/restaurant/furniture.h"

namespace korvanth {

class Customer;
class Waiter;

class DinnerTable : public Furniture {
public:
    enum class DinnerTableServingStatus { Idle, WaitingForServe, WaitingForMeal, Eating, NeedClean };

    DinnerTableServingStatus servingStatus = DinnerTableServingStatus::Idle;
    Ref<Customer> customer;
    Ref<ProgressBar> waitForServeProgressBar, waitForMealProgressBar;
    /// Where the customer heads for. It must lie above the table's centre, whose height stops the customer.
    Vec2 seatOffset{0, 0.1f};

    void describe(Schema& schema) override;
    void update() override;

    void use() override;
    void useForNpc(Collider& coll) override;

    bool isFree() const { return servingStatus == DinnerTableServingStatus::Idle && !customer; }
    Vec2 seat() const;
    void customerExit(bool isHappy);

private:
    void joinService() override;

    void seatCustomer();
    Routine takeOrder();
    void serve(Waiter& waiter);
    Routine eat();
    void clean();
    void becomeIdle();

    /// The customer leaves unhappy unless `stopWaiting` comes in time.
    void beginWaiting(ProgressBar& bar, float patience);
    void stopWaiting();
    void changeRating(bool isHappy) const;

    RoutineHandle ordering_;
    RoutineHandle waiting_;
};

} // namespace korvanth
