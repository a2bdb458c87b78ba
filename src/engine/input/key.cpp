/*
 * Translates between Key values and their text names through one table, in which a name's position
 * is the value of its key. The assertion checks how many names there are but not their order, so a
 * new key needs its name at the same place in both lists.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <iterator>

namespace korvanth {
namespace {

// clang-format off
constexpr std::string_view names[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down",
    "Escape", "Space", "Return", "Delete", "Backspace", "Tab", "Home", "End",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "MouseLeft", "MouseRight", "MouseMiddle",
};
// clang-format on
static_assert(std::size(names) == keyCount);

} // namespace

std::span<const std::string_view> keyNames() {
    return names;
}

std::optional<Key> keyNamed(std::string_view name) {
    const auto* found = std::find(std::begin(names), std::end(names), name);
    if (found == std::end(names))
        return std::nullopt;
    // "B" stands at index 2, and Key::B is 2.
    return static_cast<Key>(found - std::begin(names));
}

} // namespace korvanth
