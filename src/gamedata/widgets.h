// What screens have in common besides their boxes: fades, list cursors, number editors and lists of texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/backend/keys.h"
#include "engine/graphics/pages.h"

namespace mirabolt {

struct MenuCursor;

inline bool screen_faded_in = false;

// To `master_palette`.
void fade_in_screen();
void fade_out_screen(Rgb colour = {});

// Of one line, in pixels.
int width_of(std::string_view text);

// The left edge that centres the text on `x` and keeps it on the screen.
int centered_text_x(std::string_view text, int x);

bool enter_or_space_pressed();

// On the keypad, or in the row of digits.
bool plus_key_pressed();
bool minus_key_pressed();

// A view shows entries top..top + page. Gives the nearest top from which it shows the cursor.
int top_showing(int cursor, int top, int page);

// What moves a cursor by one entry: the arrow keys, unless the caller reads the game's controls.
struct ListSteps {
    bool up = false;
    bool down = false;
};
ListSteps arrow_key_steps();

// Also serves Page Up, Page Down, Home and End. True when the cursor or the view moved.
bool move_list_cursor(int& cursor, int& top, int first, int last, int page,
                      ListSteps steps = arrow_key_steps());
bool move_menu_state_cursor(MenuCursor& state, ListSteps steps = arrow_key_steps());

// The same, never stopping on an entry that is not selectable.
bool move_list_cursor_skipping(MenuCursor& state, std::span<const bool> selectable);
void keep_cursor_in_view(MenuCursor& state);

enum class ListText { Plain, Outlined };
enum class ListCursor { Shown, Hidden };

// The entry under the cursor blinks from one call to the next.
void draw_string_list(std::span<const std::string> texts, const MenuCursor& state, int x, int y, Page page,
                      ListText look = ListText::Plain, ListCursor cursor = ListCursor::Shown);
void draw_string_list_rows(std::span<const std::string> texts, const MenuCursor& state, int highlighted,
                           int x, int y, Page page, ListText look);

// Shared by all number editors.
inline int int_clipboard = 0;

// Stepping, typing, copying and pasting. Either key may be `Key::None`. True when the value changed.
bool edit_int_by_keys(int& value, int min, int max, Key more, Key less);

// For a number that is stored plus one; `min` and `max` bound the number, with -1 for none.
bool edit_plus_one_by_keys(int& stored, int min, int max, Key more, Key less);

// A stored n > 0 stands for first_start + n - 1, and n < 0 for second_end + n + 1.
struct TwoRanges {
    int first_start = 0;
    int first_end = 0;
    int second_end = 0;
    int minimum = 0;
};
bool edit_two_range_by_keys(int& stored, const TwoRanges& ranges, Key more, Key less);

}  // namespace mirabolt
