/*
 * Translates between layer names and numbers by their position in the content's lists. A `Layer`
 * holds the position itself, which a mask uses as its bit, while a `SortingLayer` holds the
 * distance from "Default". Names are searched for on each call, and an unknown one fails at the
 * node it was read from.
 */
#include "engine/scene/layers.h"

#include "engine/content/content.h"

#include <fmt/core.h>

namespace korvanth {
namespace {

// As many as a mask has bits. The search stops there for both lists.
constexpr int mostLayers = 32;

const std::vector<Node>& namesOf(std::string_view list) {
    return Content::current().layers().at(list).items();
}

int placeIn(std::string_view list, std::string_view name, const Node& origin = {}) {
    const std::vector<Node>& names = namesOf(list);
    for (int i = 0; i < static_cast<int>(names.size()) && i < mostLayers; ++i)
        if (names[static_cast<std::size_t>(i)].text() == name)
            return i;
    std::vector<std::string> choices;
    for (const Node& known : names)
        choices.push_back(known.text());
    origin.fail(fmt::format("there is no layer \"{}\"{}", name, suggestion(name, choices)));
}

int defaultSortingPlace() {
    return placeIn("sorting", "Default");
}

} // namespace

Layer Layer::named(std::string_view name) {
    return {placeIn("layers", name)};
}

Layer Layer::read(const Node& node) {
    return {placeIn("layers", node.text(), node)};
}

const std::string& Layer::name() const {
    return namesOf("layers").at(static_cast<std::size_t>(index)).text();
}

LayerMask LayerMask::read(const Node& node) {
    if (!node.isList())
        return of(Layer::read(node));
    // Starts from no bits, as a default mask would already hold every layer. An empty list
    // therefore gives a mask that holds none.
    LayerMask mask{0};
    for (const Node& name : node.items())
        mask = mask | of(Layer::read(name));
    return mask;
}

SortingLayer SortingLayer::named(std::string_view name) {
    // In a list Back, Default, Front, "Default" is at 1, so Front gets 2 - 1 = 1 and Back 0 - 1 =
    // -1.
    return {placeIn("sorting", name) - defaultSortingPlace()};
}

SortingLayer SortingLayer::read(const Node& node) {
    return {placeIn("sorting", node.text(), node) - defaultSortingPlace()};
}

const std::string& SortingLayer::name() const {
    // Adds back what reading took off. A rank outside the list makes `at` throw.
    return namesOf("sorting").at(static_cast<std::size_t>(rank + defaultSortingPlace())).text();
}

} // namespace korvanth
