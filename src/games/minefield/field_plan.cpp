/*
 * Builds a FieldPlan from a level entry, whose values all arrive as text. The two sides are
 * required and checked against a range; density and empty_lands are read only if present. A value
 * that cannot be read throws, so a caller never receives a half-filled plan.
 */
#include "games/minefield/field_plan.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

#include <nlohmann/json.hpp>

namespace korvanth {
namespace {

/// An entry holds texts as they read and all other values as JSON.
std::string typeOfValue(const std::string& value) {
    // The false makes the parser return a discarded value instead of throwing. Thus 3 is logged as
    // a number, and a bare word as a string.
    const auto parsed = nlohmann::json::parse(value, nullptr, false);
    return parsed.is_discarded() ? "string" : parsed.type_name();
}

int readLength(const main::LevelEntry& entry, std::string_view key) {
    const auto found = entry.find(key);
    // A missing key and a text that is no number both become 0, which the range test below
    // rejects.
    const int length = found == entry.end() ? 0 : tryParseInt(found->second).value_or(0);
    if (length < 1 || length > FieldPlan::longestSide)
        throw std::invalid_argument(fmt::format("\"{}\" must be a whole number from 1 to {}{}", key,
                                                FieldPlan::longestSide,
                                                found == entry.end() ? "" : fmt::format(", not {}", found->second)));
    return length;
}

} // namespace

FieldPlan FieldPlan::read(const main::LevelEntry& entry) {
    for (const auto& [key, value] : entry)
        Log::info("key: {}, value: {}, type: {}", key, value, typeOfValue(value));

    FieldPlan plan{readLength(entry, "rows"), readLength(entry, "cols")};
    if (const auto density = entry.find("density"); density != entry.end())
        plan.density = parseFloat(density->second);
    // The value is JSON inside a text: [[1, 1]] removes the cell in the second row and second
    // column. A pair with fewer than two numbers throws, and a repeated pair counts once.
    if (const auto lands = entry.find("empty_lands"); lands != entry.end())
        for (const auto& place : nlohmann::json::parse(lands->second))
            plan.emptyLands.insert({place.at(0).get<int>(), place.at(1).get<int>()});
    return plan;
}

} // namespace korvanth
