/*
 * Keeps component types by name as pointers, so an added type must outlive the registry, and
 * adding a name again replaces the earlier type.
 */
#include "engine/content/registry.h"

namespace korvanth {

void Registry::add(const ComponentType& type) {
    types_[type.name] = &type;
}

const ComponentType* Registry::find(std::string_view name) const {
    const auto match = types_.find(name);
    return match == types_.end() ? nullptr : match->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_)
        names.push_back(name);
    return names;
}

} // namespace korvanth
