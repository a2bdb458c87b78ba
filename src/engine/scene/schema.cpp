/*
 * Builds the lists by which settings and operations are found by name. Constructing a component
 * type makes one sample instance and lets its `describe` call back into `Schema`, which turns
 * names and field addresses into entries of that type's `Description`. A name declared again meets
 * its existing entry instead of adding a second.
 */
#include "engine/scene/schema.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace korvanth {
namespace {

template <class List>
auto* findNamed(List& list, std::string_view name) {
    const auto match = std::find_if(list.begin(), list.end(), [name](const auto& item) { return item.name == name; });
    return match == list.end() ? nullptr : &*match;
}

// The reference points into the vector, so it holds only until another item is added.
template <class Item>
Item& findOrAdd(std::vector<Item>& list, std::string_view name) {
    Item* known = findNamed(list, name);
    return known ? *known : list.emplace_back(Item{std::string(name)});
}

void replaceEvery(std::string& text, std::string_view part, std::string_view replacement) {
    // The search resumes behind each replacement, so text just put in is not matched again.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
}

} // namespace

const Member* Description::findMember(std::string_view memberName) const {
    return findNamed(members, memberName);
}

const Operation* Description::findOperation(std::string_view operationName) const {
    return findNamed(operations, operationName);
}

std::string sceneNameOf(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free` as the deleter. On failure it returns
    // null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    replaceEvery(name, "korvanth::", "");
    replaceEvery(name, "(anonymous namespace)::", "");
    // Must come last, since the two parts above contain "::" themselves: "korvanth::Menu::Item"
    // becomes "Menu::Item", then "Menu.Item".
    replaceEvery(name, "::", ".");
    return name;
}

ComponentType::ComponentType(const std::type_info& type, Factory factory, bool (*test)(Component&), Hooks overridden)
    : Description{sceneNameOf(type)}, create(factory), matches(test), hooks(overridden) {
    if (!create)
        return;
    // The sample dies with this constructor; what stays are offsets, which fit every instance of
    // the type.
    const std::unique_ptr<Component> sample = create();
    Schema schema(*this, sample.get());
    sample->describe(schema);
}

// From "&Fighter::Heal, hitPoint_" the first call returns "Heal" and leaves " hitPoint_"; the
// second returns "hitPoint" and leaves nothing.
std::string_view Schema::takeName(std::string_view& names) {
    const std::size_t comma = std::min(names.find(','), names.size());
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(std::min(comma + 1, names.size()));
    name = name.substr(0, name.find_last_not_of(" _") + 1);
    return name.substr(name.find_last_of(" :>.") + 1);
}

void Schema::addSettings(std::string_view names, std::initializer_list<Field> fields) {
    for (const Field& field : fields)
        addSetting(takeName(names), field);
}

void Schema::addSetting(std::string_view name, Field field) {
    member(name, *field.type).offset = static_cast<const char*>(field.address) - static_cast<const char*>(owner_);
}

Member& Schema::member(std::string_view name, const ValueType& type) {
    Member& found = findOrAdd(description_.members, name);
    // A setting and a property may share a name and so one entry, but then both must have the same
    // value type.
    if (found.type && found.type != &type)
        throw std::logic_error(fmt::format("{}.{} is declared with two types", description_.name, name));
    found.type = &type;
    return found;
}

Operation& Schema::addOperation(std::string_view name) {
    // Assigning a fresh `Operation` clears the call and parameter of an earlier declaration, so
    // the last one wins.
    return findOrAdd(description_.operations, name) = Operation{std::string(name)};
}

} // namespace korvanth
