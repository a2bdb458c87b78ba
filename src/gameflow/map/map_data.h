// The hand-placed objects of a level, as the map file holds them.
#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanth {

struct MapElement {
    /// That of a template among the level's building items.
    std::string name;
    Vec3 position;
    /// Seconds before the first shot of an item whose name contains "arrow".
    float delay = 0;

    bool operator==(const MapElement&) const = default;
};

struct MapData {
    std::vector<MapElement> mapElements;

    /// Nothing for a text that is not a map from its first character to its last.
    static std::optional<MapData> fromJson(const std::string& text);
    std::string toJson() const;
};

/// One line for each element.
std::string toText(const MapData& data);

} // namespace korvanth
