// Keys, by their PC scancodes: the numbers that games and scripts know them by.
#pragma once

namespace mirabolt {

constexpr int scancode_count = 128;

// clang-format off
enum class Key {
    Quit = -1,  // not a key: the request to end the program
    None = 0,
    Esc = 1,
    Digit1 = 2, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Minus = 12, Equals, Backspace, Tab,
    Q = 16, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter, Ctrl,
    A = 30, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Backquote, LeftShift, Backslash,
    Z = 44, X, C, V, B, N, M, Comma, Period, Slash, RightShift, KeypadStar, Alt, Space, CapsLock,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10, Pause, ScrollLock,
    Home = 71, Up, PageUp, KeypadMinus, Left, Keypad5, Right, KeypadPlus,
    End = 79, Down, PageDown, Insert, Delete,
    BesideLeftShift = 86, F11, F12,
};
// clang-format on

}  // namespace mirabolt
