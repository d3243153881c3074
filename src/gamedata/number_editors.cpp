// Editing a number with the keyboard.

#include <array>
#include <cstdlib>

#include "engine/base/numbers.h"
#include "engine/input/keyboard.h"
#include "engine/input/typing.h"
#include "gamedata/widgets.h"

namespace mirabolt {
namespace {

// In keyboard order: 1..9, then 0.
constexpr std::array digit_keys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
// Each of these flips the sign, the plus keys included.
constexpr std::array sign_keys{Key::Minus, Key::Equals, Key::KeypadMinus, Key::KeypadPlus};

bool any_pressed(std::span<const Key> keys) {
    for (const Key key : keys) {
        if (key_pressed(key)) return true;
    }
    return false;
}

// Works on the magnitude and puts the sign back last. Typing 5 after -12 gives 125, then -125. The
// result may lie outside the range; the caller clamps it.
int after_typing(int value, int min, int max) {
    // Widened first, because the lowest int has no positive counterpart.
    int magnitude = saturate(std::abs(std::int64_t{value}));
    if (key_pressed(Key::Backspace)) magnitude /= 10;
    for (int i = 0; i < size_of(digit_keys); ++i) {
        // Index 9 is the 0 key, hence the remainder: (9 + 1) % 10 is 0.
        if (key_pressed(digit_keys[i])) magnitude = saturate(std::int64_t{magnitude} * 10 + (i + 1) % 10);
    }

    int sign = sign_of(value);
    if (min < 0 && max > 0 && any_pressed(sign_keys)) sign = -sign;
    // Zero has no sign to keep, so in a range that ends at 0 a digit typed after 0 has to count as
    // negative: with -99..0, typing 5 gives -5.
    return min < 0 && (sign < 0 || max == 0) ? -magnitude : magnitude;
}

int after_clipboard_keys(int value) {
    const bool ctrl = key_down(Key::Ctrl);
    const bool shift = shift_down();
    if ((ctrl && (key_pressed(Key::Insert) || key_pressed(Key::C))) || (shift && key_down(Key::Delete))) {
        int_clipboard = value;
    }
    const bool paste = (shift && key_pressed(Key::Insert)) || (ctrl && key_pressed(Key::V));
    return paste ? int_clipboard : value;
}

// Edits a number for which `none` stands for no number: typing starts from 0, and rubbing out the last
// digit leads back to none.
int edit_optional_number(int value, int none, bool on_last_digit, int min, int max, Key more, Key less) {
    if (on_last_digit && key_pressed(Key::Backspace)) return none;
    // Without this, typing 5 on a `none` of -1 would extend the 1 instead of starting a new
    // number.
    if (value == none && any_pressed(digit_keys)) value = 0;
    edit_int_by_keys(value, min, max, more, less);
    return value;
}

bool assign(int& stored, int value) {
    const bool changed = stored != value;
    stored = value;
    return changed;
}

}  // namespace

bool edit_int_by_keys(int& value, int min, int max, Key more, Key less) {
    int edited = 0;
    if (more != Key::None && key_pressed(more)) {
        edited = wrap_int(value, min, max, 1);
    } else if (less != Key::None && key_pressed(less)) {
        edited = wrap_int(value, min, max, -1);
    } else {
        edited = after_typing(value, min, max);
    }
    // The clamp comes last so that it covers typed and pasted numbers alike. The result is true
    // also when only the clamp changed the value.
    return assign(value, clamp_int(after_clipboard_keys(edited), min, max));
}

bool edit_plus_one_by_keys(int& stored, int min, int max, Key more, Key less) {
    const int value = saturating_sub(stored, 1);
    // Stored 6 is the number 5: Backspace leads to 0, stored as 1, and a second one to none,
    // stored as 0.
    const int edited = edit_optional_number(value, -1, in_range(value, -1, 0), min, max, more, less);
    return assign(stored, saturating_add(edited, 1));
}

// Positive stored values count up from `first_start`, negative ones down from `second_end`, and 0
// is none. With a `first_start` of 10 and a `second_end` of 5, stored 2 is edited as 11, stored -2
// as 4 and stored 0 as 9.
bool edit_two_range_by_keys(int& stored, const TwoRanges& ranges, Key more, Key less) {
    const int none = ranges.first_start - 1;
    const int value = stored >= 0 ? none + stored : ranges.second_end + 1 + stored;
    const int edited = edit_optional_number(value, none, stored == 0 || in_range(value, -9, 9),
                                            ranges.minimum, ranges.first_end, more, less);
    if (edited >= none) return assign(stored, edited - none);
    // A number in the gap between the ranges would come out positive here, so it becomes none: in
    // the example above, 7 - 5 - 1 is 1, which is cut to 0.
    return assign(stored, min_int(edited - ranges.second_end - 1, 0));
}

}  // namespace mirabolt
