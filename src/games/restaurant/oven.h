// Cooks the food that is put on it one level after another, until it is taken off or has had every bar.
#pragma once

#include "games/restaurant/furniture.h"

namespace korvanth {

class Food;

class Oven : public Furniture {
public:
    /// One for each step, so their number is the highest level that the oven reaches.
    std::vector<Ref<ProgressBar>> progressBars;

    void describe(Schema& schema) override;
    void use() override;

    /// A locked oven has its collider off, so that nobody can touch it.
    void setEnableBehave(bool behave);
    /// Begins the step after the level that the food has.
    void cookFood(Food& dish);

private:
    void joinService() override;
    void stopCooking();

    RoutineHandle cooking_;
};

} // namespace korvanth
