// The drop table of an enemy, a chest or a customer: coins, a blood bag, experience and items, each with its chance.
// Drops appear one after another and end with the container, so its object should outlast the longest of them.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanth {

class LootResultPage;

class LootContainer : public Component {
public:
    /// Coins and items appear in the world, or are listed on the result page.
    enum class LootDropMethod { DropRealItem, DropItemsInUI };

    LootDropMethod lootDropMethod = LootDropMethod::DropRealItem;
    float dropExpProbability = 1;
    int dropExpAmount = 1;
    /// The difficulty scales this chance; when it is exactly 1, it scales the number of coins instead.
    float dropCoinProbability = 0.5f;
    int dropCoinAmount = 1;
    float dropCoinSizeRatio = 1;
    float dropBloodProbability = 0.1f;
    float dropPositionJitterX = 0.1f;
    float dropPositionJitterY = 0.1f;
    std::vector<Ref<Object>> lootItems;
    /// Resources for the result page; they share the items' chances.
    std::optional<std::vector<std::string>> lootItemIds;
    std::vector<float> lootItemProbabilities;
    std::vector<int> lootItemAmounts;
    float continuouslyDropInterval = 0.2f;
    bool randomMoveWhenGenerating = false;
    Ref<korvanth::LootResultPage> LootResultPage;

    void describe(Schema& schema) override;

    /// The value of one coin, which the restaurant's talents raise.
    int dropCoinSingleAmount() const;
    void setDropCoinSingleAmount(int amount) { dropCoinSingleAmount_ = amount; }

    void DropLoot();
    /// An `amount` above 0 becomes the worth of each experience or coin pickup.
    Routine continuouslyDrop(Ref<Object> item, int count, float sizeRatio, int amount);

private:
    using Listed = std::vector<Ref<Object>>;

    void dropCoins(float difficultyRatio, Listed& listed);
    void dropItems(Listed& listed);
    /// Into the world or onto the list, by the drop method.
    void drop(Object* item, int count, float sizeRatio, int amount, Listed& listed);
    void place(const Object& item, Vec3 position, float sizeRatio, int amount) const;
    void showResults(const Listed& listed) const;
    bool winsItem(std::size_t index) const;
    Vec3 drawJitter() const;

    int dropCoinSingleAmount_ = 1;
};

} // namespace korvanth
