// What the training room asks, and gives, for each level of each talent.
#pragma once

#include <optional>
#include <string_view>

namespace korvanth {

struct TalentOffer {
    int level = 1;
    /// The name of a sprite in the folder "UI"; empty for an unknown talent.
    std::string_view icon;
    /// In wallet units.
    int price = 0;
    float value = 0;
    /// How much of its resource the level costs, for a talent that has one.
    std::optional<int> resourceNeed;
    /// The level lies above the talent's highest, so nothing is for sale.
    bool isBeyondMaximum = false;
};

/// The offer for that level, or for the lowest level that is ever sold.
TalentOffer talentOffer(std::string_view key, int level);

} // namespace korvanth
