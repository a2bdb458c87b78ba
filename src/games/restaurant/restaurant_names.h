// The names by which the restaurant's rules, its scenes and the save refer to the same things.
#pragma once

namespace korvanth {

/// Parts of the guide dialogue.
namespace Guides {
inline constexpr const char* waitingForServe = "WaitingForServe";
inline constexpr const char* waitingForMeal = "WaitingForMeal";
inline constexpr const char* needClean = "NeedClean";
inline constexpr const char* needHigherCookingLevel = "NeedHigherCookingLevel";
inline constexpr const char* canDropFoodToTrashBin = "canDropFoodToTrashBin";
} // namespace Guides

/// Keys of `Save::statsInt`. The "current" ones count from the last claim of a task that measures them.
namespace Counters {
inline constexpr const char* servedCurrent = "customers_served_current";
inline constexpr const char* servedTotal = "customers_served_total";
inline constexpr const char* upgradesCurrent = "skill_learn_times_current_all_types";
} // namespace Counters

namespace Sounds {
inline constexpr const char* order = "flip";
inline constexpr const char* serve = "serve";
inline constexpr const char* complaint = "hurt";
inline constexpr const char* cook = "sizzle";
inline constexpr const char* cooked = "star";
inline constexpr const char* handle = "pickup";
inline constexpr const char* discard = "knock";
} // namespace Sounds

} // namespace korvanth
