/*
 * Translates the place of a key on the keyboard, as SDL numbers it, into the PC key that the rest
 * of the program knows. One constant table holds all the pairs, and a lookup searches it from the
 * start. Several places may lead to the same key, so the translation cannot be turned round, and
 * whoever tracks what is held must count places rather than keys.
 */
#include "engine/backend/sdl/scancodes.h"

#include <algorithm>
#include <iterator>

namespace mirabolt {
namespace {

// One pair of the table. A place should appear once, since a second entry for it would never be
// reached, but a key may appear often: the main Enter and the one on the keypad both give
// Key::Enter, and either Ctrl gives Key::Ctrl. The two Shift keys remain distinct.
struct KeyPosition {
    // Names a place and not a letter. On a French keyboard the key right of Tab is marked A, yet
    // SDL calls it SDL_SCANCODE_Q, and it becomes Key::Q.
    SDL_Scancode position;
    Key key;
};

// clang-format off
constexpr KeyPosition keyboard[] = {
    // The top row
    {SDL_SCANCODE_ESCAPE, Key::Esc}, {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4}, {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12}, {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    // The digit row
    {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3}, {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6}, {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9}, {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    // The upper letter row
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_T, Key::T}, {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    // The middle letter row
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_NONUSHASH, Key::Backslash}, {SDL_SCANCODE_RETURN, Key::Enter},
    // The lower letter row
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_NONUSBACKSLASH, Key::BesideLeftShift},
    {SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_X, Key::X}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    // The bottom row
    {SDL_SCANCODE_LCTRL, Key::Ctrl}, {SDL_SCANCODE_LALT, Key::Alt}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RALT, Key::Alt}, {SDL_SCANCODE_RCTRL, Key::Ctrl},
    // The cursor block
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_END, Key::End}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    // The keypad, whatever Num Lock says
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::Pause}, {SDL_SCANCODE_KP_DIVIDE, Key::Slash},
    {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadStar}, {SDL_SCANCODE_KP_7, Key::Home}, {SDL_SCANCODE_KP_8, Key::Up},
    {SDL_SCANCODE_KP_9, Key::PageUp}, {SDL_SCANCODE_KP_4, Key::Left}, {SDL_SCANCODE_KP_5, Key::Keypad5},
    {SDL_SCANCODE_KP_6, Key::Right}, {SDL_SCANCODE_KP_1, Key::End}, {SDL_SCANCODE_KP_2, Key::Down},
    {SDL_SCANCODE_KP_3, Key::PageDown}, {SDL_SCANCODE_KP_0, Key::Insert},
    {SDL_SCANCODE_KP_PERIOD, Key::Delete}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus}, {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
};
// clang-format on

}  // namespace

// Keys that the table lacks, such as Print Screen or F13, give Key::None, which take_key ignores.
// Num Lock has no say here: the keypad's 7 is Key::Home at all times.
Key pc_scancode_of(SDL_Scancode position) {
    // Compares the position member of each entry in turn. The table is short and a search is made
    // once for each key event, so its order serves the reader and not the speed.
    const auto* const found = std::ranges::find(keyboard, position, &KeyPosition::position);
    // The end of the array means that nothing matched, and must be ruled out before the entry is
    // read.
    return found == std::end(keyboard) ? Key::None : found->key;
}

}  // namespace mirabolt
