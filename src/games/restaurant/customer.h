// A guest's order and patience. The `main::Enemy` on the same object does the walking, and its `LootContainer` pays.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class DinnerTable;
class SpriteRenderer;
namespace main {
class Enemy;
}

class Customer : public Component {
public:
    /// A customer who has been given a table stays `GoingInside`; the table knows the rest.
    enum class CustomerStatus { WaitingGoingInside, GoingInside, Eating, Exiting };

    CustomerStatus status = CustomerStatus::WaitingGoingInside;
    std::string requireFoodName;
    int requireCookLevel = 1;
    /// The order bubble, and the picture in it.
    Ref<Object> requirementHint;
    Ref<SpriteRenderer> thoughtFoodSpriteRenderer;
    Ref<DinnerTable> targetTable;

    void describe(Schema& schema) override;
    void start() override;
    void onDestroy() override;

    /// Seconds until the order must be taken, and then until the meal must come. A talent lengthens both.
    float waitForServeTimeout() const;
    float waitForMealTimeout() const;

    /// One frame's shuffle along the queue.
    void stepTowards(Vec2 place);
    void goTo(DinnerTable& table);
    bool isWalking() const;
    void sitDown();
    void showOrder(bool shown);
    /// A line of speech so far above the customer.
    void say(const std::string& words, float height) const;
    void pay() const;
    /// Walks off and is gone a little later.
    void leave();

private:
    main::Enemy& walker() const;
    void walk(Vec2 displacement);

    float waitForServeTimeout_ = 10;
    float waitForMealTimeout_ = 10;
};

} // namespace korvanth
