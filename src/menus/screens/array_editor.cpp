// The debug editor: shows and changes the words of an array, as numbers or bit by bit.
#include <array>
#include <string>

#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"

namespace mirabolt {
namespace {

// In the order of the screen, as `draw_row` works out the height from the number: 80, 90 and 100.
enum class Row { Index, Value, Bits };

// By bit number.
constexpr std::array bit_keys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                              Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::A,      Key::B,
                              Key::C,      Key::D,      Key::E,      Key::F};

void toggle_bits_by_keys(int& word) {
    for (int bit = 0; bit < size_of(bit_keys); ++bit) {
        // The place of a key in the list is its bit, so A flips bit 10. `to_word` matters for bit
        // 15: flipping it in 0 gives 32768, one more than the value row allows.
        if (key_pressed(bit_keys[bit])) word = to_word(word ^ (1 << bit));
    }
}

std::string bits_text(int word) {
    std::string text;
    // The lowest bit comes first, so the text reads the other way round from ordinary binary: 6
    // gives 0110000000000000.
    for (int bit = 0; bit < size_of(bit_keys); ++bit) text += (word >> bit & 1) != 0 ? '1' : '0';
    return text;
}

// Works directly on the caller's array, so each change takes effect at once and leaving does not
// undo it. The array must have at least one element and must outlive the editor.
class ArrayEditor {
public:
    ArrayEditor(std::span<int> array, std::string_view label) : array_(array), label_(label) {}

    ScreenStep handle_input() {
        if (key_pressed(Key::Esc)) return ScreenStep::LeaveQuietly;
        if (key_pressed(Key::Up)) row_ = row_ == Row::Bits ? Row::Value : Row::Index;
        if (key_pressed(Key::Down)) row_ = row_ == Row::Index ? Row::Value : Row::Bits;

        switch (row_) {
        // These bounds keep the index valid for the other rows and for drawing, which use it
        // unchecked.
        case Row::Index: edit_int_by_keys(index_, 0, size_of(array_) - 1, Key::Right, Key::Left); break;
        case Row::Value: edit_int_by_keys(array_[index_], -32768, 32767, Key::Right, Key::Left); break;
        case Row::Bits: toggle_bits_by_keys(array_[index_]); break;
        }
        return ScreenStep::Stay;
    }

    void draw() const {
        // The loop has no backdrop here, so the last picture must be wiped by hand.
        clear_page_rows(drawing_page);
        print_from("DEBUG MODE", 120, 50);
        centerbox(160, 100, 140, 60, 1, drawing_page);
        draw_row(Row::Index, label_ + "(" + std::to_string(index_) + ")");
        draw_row(Row::Value, "value = " + std::to_string(array_[index_]));
        draw_row(Row::Bits, bits_text(array_[index_]));
        // Labels the bits in the row above. With characters 8 wide, 16 of them take 128, and half
        // of that left of 160 is 96, which lines up with the centred bits.
        print_from("0123456789ABCDEF", 96, 110, ui_colors[Ui::SelectedDisabled]);
    }

private:
    void draw_row(Row row, std::string_view text) const {
        print_centred(text, 160, 80 + 10 * to_int(row), entry_colour(row == row_));
    }

    std::span<int> array_;
    std::string label_;
    Row row_ = Row::Index;
    int index_ = 0;
};

}  // namespace

void debug_array_editor(std::span<int> array, std::string_view label) {
    // An empty array would leave no valid index, not even the 0 that the editor starts with.
    if (array.empty()) return;
    ArrayEditor editor(array, label);
    // Only the frames are run, so the editor opens without the accept sound and without holding
    // the page.
    run_screen_frames(
        {}, [&] { return editor.handle_input(); }, [&] { editor.draw(); });
}

}  // namespace mirabolt
