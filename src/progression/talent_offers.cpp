#include "progression/talent_offers.h"

#include "core/editions.h"

#include <algorithm>
#include <array>

namespace korvanth {
namespace {

/// The last level of a talent whose price doubles.
constexpr int highestLevel = 5;
/// The wooden-fish edition pays in experience, at this many times the level for each coin.
constexpr int experiencePriceFactor = 10;

/// With each level a price either doubles, up to the highest level, or rises by its first value without end.
enum class Growth { Doubling, Linear };

/// The price and the resource are those of level 1.
struct Talent {
    std::string_view key;
    std::string_view icon;
    Growth growth;
    int price;
    float valuePerLevel = 0;
    int resource = 0;
    int lowestLevel = 1;
};

constexpr std::array<Talent, 9> talents{{
    {"max_hp", "icons_6", Growth::Doubling, 50, 2},
    {"attack_speed", "icons_35", Growth::Doubling, 20, 0.02f},
    {"move_speed_percent", "icons_94", Growth::Doubling, 30, 0.05f},
    // Everyone has the wooden fish from the start.
    {"TEMBREL", "icons_94", Growth::Doubling, 30, 0.05f, 50, 2},
    {"DABEIZHOU", "icons_94", Growth::Doubling, 30, 0.05f, 60},
    {"KEBAB", "icons_94", Growth::Linear, 5},
    {"LITTLE_CAKE", "icons_94", Growth::Linear, 20},
    {"SAUCE", "icons_94", Growth::Linear, 30},
    {"LITTLE_OVEN", "icons_94", Growth::Linear, 40},
}};

} // namespace

TalentOffer talentOffer(std::string_view key, int level) {
    const auto talent = std::ranges::find(talents, key, &Talent::key);
    if (talent == talents.end())
        return {.level = level};

    TalentOffer offer{.level = std::max(level, talent->lowestLevel), .icon = talent->icon};
    const bool doubles = talent->growth == Growth::Doubling;
    offer.isBeyondMaximum = doubles && offer.level > highestLevel;
    if (offer.isBeyondMaximum)
        return offer;

    const int factor = doubles ? 1 << (offer.level - 1) : offer.level;
    offer.price = talent->price * factor;
    if (isEdition(Editions::tembrel))
        offer.price *= offer.level * experiencePriceFactor;
    offer.value = talent->valuePerLevel * static_cast<float>(offer.level);
    if (talent->resource > 0)
        offer.resourceNeed = talent->resource * factor;
    return offer;
}

} // namespace korvanth
