// Objects sit on named layers, by which contacts and queries pick them; drawables sit on named sorting layers.
// Both lists come from `layers.yaml` in the content.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvanth {

class Node;

struct Layer {
    int index = 0;

    /// Throws for a name that the content does not list.
    static Layer named(std::string_view name);
    static Layer read(const Node& node);
    const std::string& name() const;

    bool operator==(const Layer&) const = default;
};

/// A set of layers; in a scene file, a name or a list of names. A new mask holds every layer.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask of(Layer layer) { return {1u << layer.index}; }
    static LayerMask of(std::string_view name) { return of(Layer::named(name)); }
    static LayerMask read(const Node& node);

    constexpr bool holds(Layer layer) const { return bits >> layer.index & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// Layers later in the list are drawn in front. `rank` counts from the layer "Default", so those behind it are
/// negative.
struct SortingLayer {
    int rank = 0;

    static SortingLayer named(std::string_view name);
    static SortingLayer read(const Node& node);
    const std::string& name() const;

    auto operator<=>(const SortingLayer&) const = default;
};

} // namespace korvanth
