// Master palettes, and the interface colours that go with each.
#pragma once

#include <bitset>
#include <optional>

#include "engine/backend/display_types.h"
#include "engine/base/records.h"
#include "engine/graphics/ui_colors.h"

namespace mirabolt {

// Changes reach the screen through `set_display_palette` or a fade.
inline Palette master_palette{};

// An entry that a script has written whole reads back with its top byte set, until a palette is loaded.
inline std::bitset<palette_size> script_written_colours;

// The colours used while no game is open; `default_ui_colors` are chosen from these.
Palette builtin_master_palette();

// A number that the game does not have gives palette 0. A game without any palette is a fatal error, and
// gives the built-in one.
Palette loadpalette(int number);
// The same without the fatal error.
std::optional<Palette> read_master_palette(int number);

// Only into an existing "palettes.bin".
bool save_master_palette(const Palette& palette, int number);

// Old games have a single palette in another lump, until the upgrade makes it the first of this one.
bool has_master_palettes_lump();
bool create_master_palettes_lump(const Palette& first);

// From the red, green and blue words, 0..63, of old games.
Palette convert_6bit_palette(WordView components);

void dump_master_palette(const Palette& palette);

// The default set for a palette that has none.
UIColorSet LoadUIColors(int palette);
bool SaveUIColors(const UIColorSet& colours, int palette);

UIColorSet default_ui_colors();
// What games were drawn in before they could choose.
UIColorSet old_default_ui_colors();
// The look of the default set, as near as the palette allows.
UIColorSet matched_ui_colors(const Palette& palette);

// Each sets `master_palette` and `ui_colors` together, and leaves the display as it is.
void use_builtin_palette();
void use_master_palette(int number);
void use_default_master_palette();

}  // namespace mirabolt
