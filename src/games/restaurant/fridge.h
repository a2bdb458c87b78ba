// Where food comes from and where it ends: the fridge with its page of ingredients, and the bin.
#pragma once

#include "actors/collectable.h"

namespace korvanth {

class Fridge : public Collectable {
public:
    /// Opens the store's page of ingredients.
    void use() override;
    /// Hands the waiter a raw food, unless there is one in hand already.
    void createFood(std::string_view name);
};

class SelectIngredientPage : public Component {
public:
    static inline Ref<SelectIngredientPage> Instance;

    /// The one that opened it.
    Ref<Fridge> fridge;

    void onCreate() override { Instance = this; }
};

/// A button of that page.
class SelectIngredientItem : public Component {
public:
    /// A `Food::foodName`.
    std::string itemName;

    void describe(Schema& schema) override;

    void select();
};

class TrashBin : public Collectable {
public:
    void use() override;
};

} // namespace korvanth
