// The restaurant's popularity: the gauge, its displays, and furniture that waits for it.
#pragma once

#include "progression/allow_enabled_item.h"
#include "ui/value_bar.h"

namespace korvanth {

struct Save;

/// Sits on the store's object. Its `startValue` is the popularity with which the level began.
class Rating : public Health {
public:
    /// That of the store, or null.
    static Rating* ofStore();

    void onCreate() override;

    /// Moves the gauge and the saved popularity alike, and writes the save. Only the gauge has bounds.
    void change(int amount);

private:
    void take(const Save& save);
};

class RatingBar : public ValueBar<Rating> {
public:
    void start() override;
};

class RatingText : public ValueText<Rating> {};

/// Unlocks and locks again as the popularity crosses `minRating`.
class AllowEnabledItemByRating : public AllowEnabledItem {
public:
    int minRating = 0;

    void describe(Schema& schema) override;
    void start() override;

    bool isEnabled() override;
};

} // namespace korvanth
