// The keys and mouse buttons that games ask about, named by their place on the keyboard.
#pragma once

namespace korvanth {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down,
    Escape, Space, Return, Delete, Backspace, Tab, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr int keyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr bool isMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

} // namespace korvanth
