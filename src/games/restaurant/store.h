// The restaurant: it knows its furniture, its customers and its foods, and gives each free table to the customer who
// has queued longest.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Customer;
class DinnerTable;
class Food;
class Oven;
class SelectIngredientPage;
class Text;

class Store : public Component {
public:
    static inline Ref<Store> Instance;

    /// Those in service, in the order in which they joined.
    std::vector<Ref<DinnerTable>> tables;
    std::vector<Ref<Oven>> ovens;
    /// In the order of their arrival.
    std::vector<Ref<Customer>> customers;

    /// Each carries a `Food`.
    std::vector<Ref<Object>> foodTemplates;
    Ref<SelectIngredientPage> selectIngredientPage;
    /// Both show the length of the queue.
    Ref<Text> waitingCustomersCountText, secondWaitingCustomersCountText;

    /// Where the first of the queue stands, and the step from each place to the next.
    Ref<Object> queueHead;
    Vec2 queueStep{0.3f, 0};

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;

    /// The queue, from its head.
    std::vector<Customer*> waitingCustomers() const;
    /// The head of the queue, or null.
    Customer* getWaitingCustomer() const;

    /// That of the first template of the name, or null.
    Food* findFood(std::string_view name) const;
    /// Empty for a food or a level that does not exist.
    Sprite findFoodImageByNameAndCookingLevel(std::string_view name, int level) const;

private:
    Routine keepAssigningTables();
    Routine keepShowingQueueLength();
    void assignTable();
};

} // namespace korvanth
