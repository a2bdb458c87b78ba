// The names of an enumeration's members, taken from the compiler. It serves every `enum class` that counts up from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanth {
namespace detail {

/// The compiler spells a value without a name as a cast, "(Shape)7"; that gives an empty text.
template <auto Value>
constexpr std::string_view enumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = ") + std::string_view("Value = ").size());
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int Index>
void collectEnumNames(std::vector<std::string>& names) {
    constexpr std::string_view name = enumeratorName<static_cast<Enum>(Index)>();
    if constexpr (!name.empty()) {
        names.emplace_back(name);
        collectEnumNames<Enum, Index + 1>(names);
    }
}

} // namespace detail

template <class Enum>
const std::vector<std::string>& enumNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> collected;
        detail::collectEnumNames<Enum, 0>(collected);
        return collected;
    }();
    return names;
}

template <class Enum>
const std::string& enumName(Enum value) {
    return enumNames<Enum>().at(static_cast<std::size_t>(value));
}

} // namespace korvanth
