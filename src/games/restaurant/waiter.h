// The player's hands in the restaurant.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Waiter : public Component {
public:
    /// The foods that are carried; the last is the one in hand.
    std::vector<Ref<Object>> items;

    /// Null in a level whose player waits no tables.
    static Waiter* ofPlayer();
    /// The level of the player's first skill of that key, or 0.
    static int talentLevel(std::string_view key);

    void describe(Schema& schema) override;

    bool hasFood() const { return !items.empty(); }
    void takeFood(Object& food);

    // These two need a food in hand.

    /// Puts it at the centre of the target and returns it.
    Object& moveFoodTo(Object& target);
    void dropFood();

private:
    Object& letGo();
};

} // namespace korvanth
