/*
 * Turns the placed objects of a level into JSON text and back. Reading is all or nothing:
 * malformed text, a missing name or a number out of bounds throws inside fromJson, which catches
 * it and returns nullopt, so a caller never gets half a map. Writing passes numbers through
 * shortNumber to keep the text short.
 */
#include "gameflow/map/map_data.h"

#include "engine/system/log.h"

#include <nlohmann/json.hpp>

namespace korvanth {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any level, and far within what physics and drawing can work with.
constexpr double largestNumber = 1e6;

// An absent key reads as 0, so an element without a delay still loads. A string in a number's
// place throws, and so does a number beyond the limit on either side: 1000000 passes, -1000001
// does not.
float numberIn(const Json& object, const char* key) {
    const double number = object.value(key, 0.0);
    if (std::abs(number) > largestNumber)
        throw std::out_of_range(key);
    return static_cast<float>(number);
}

/// Writes 0.1 rather than 0.10000000149011612.
Json shortNumber(float value) {
    return Json::parse(toText(value));
}

} // namespace

std::optional<MapData> MapData::fromJson(const std::string& text) {
    try {
        MapData data;
        const Json file = Json::parse(text);
        for (const Json& element : file.at("mapElements").get_ref<const Json::array_t&>()) {
            const Json& position = element.at("position");
            data.mapElements.push_back({element.at("name").get<std::string>(),
                                        {numberIn(position, "x"), numberIn(position, "y"), numberIn(position, "z")},
                                        numberIn(element, "delay")});
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string MapData::toJson() const {
    Json elements = Json::array();
    for (const auto& [name, at, delay] : mapElements)
        elements.push_back(
            {{"name", name},
             {"position", {{"x", shortNumber(at.x)}, {"y", shortNumber(at.y)}, {"z", shortNumber(at.z)}}},
             {"delay", shortNumber(delay)}});
    return Json{{"mapElements", elements}}.dump();
}

std::string toText(const MapData& data) {
    std::string text;
    // The delay is left out, so two maps that differ in nothing but delays give the same text.
    for (const auto& [name, at, delay] : data.mapElements)
        text += fmt::format("{},{},{},{}\n", name, toText(at.x), toText(at.y), toText(at.z));
    return text;
}

} // namespace korvanth
