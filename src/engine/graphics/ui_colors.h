// The colours of the interface: indices into the master palette, which each game chooses.
#pragma once

#include "engine/base/enum_array.h"

namespace mirabolt {

enum class Ui {
    Background = 0,
    Entry = 1,
    Disabled = 2,
    Selected = 3,  // this and the next three "Blink" colours alternate with the one before them
    SelectedBlink = 4,
    SelectedDisabled = 5,
    SelectedDisabledBlink = 6,
    Highlight = 7,
    HighlightBlink = 8,
    ReadyMeter = 9,
    ReadyMeterFull = 10,
    HealthBar = 11,
    HealthBarBlink = 12,
    Text = 13,
    Outline = 14,
    Description = 15,
    Money = 16,
    Shadow = 17,
    FirstBoxColour = 18,  // fill and edge of each box style in turn
    FirstBoxBorder = 48,  // border picture + 1 of each box style
};

constexpr int box_style_count = 15;
constexpr int ui_color_count = 63;

// `style` is 0..14.
constexpr Ui ui_box_fill(int style) {
    return static_cast<Ui>(to_int(Ui::FirstBoxColour) + 2 * style);
}

constexpr Ui ui_box_edge(int style) {
    return static_cast<Ui>(to_int(ui_box_fill(style)) + 1);
}

constexpr Ui ui_box_border(int style) {
    return static_cast<Ui>(to_int(Ui::FirstBoxBorder) + style);
}

using UIColorSet = EnumArray<Ui, int, ui_color_count>;

inline UIColorSet ui_colors;

// The colour, or on a blink the one after it.
inline int blinking(Ui colour, bool blink) {
    return ui_colors[static_cast<Ui>(to_int(colour) + (blink ? 1 : 0))];
}

}  // namespace mirabolt
