// Scripts know slices only by handles: small positive numbers that index a table. 0 is "no slice".
#pragma once

#include <string_view>
#include <vector>

#include "slices/slice_types.h"

namespace mirabolt {

// Entry n - 1 is the slice of handle n, or null. The slices belong to the tree, and deleting one, alone
// or with an ancestor, frees its handle.
constexpr int first_plotslice_table_size = 64;
inline std::vector<SliceRef> plotslice_table(first_plotslice_table_size);

void init_plotslice_table();

// Forgets every handle and deletes nothing: for when the game's tree is rebuilt.
void clear_plotslice_handles();

// The lowest free handle.
int new_plotslice_handle(Slice& slice);

// The handle that the slice has, else a new one; 0 for null.
int find_plotslice_handle(Slice* slice);

// Each gives the handle's slice, or logs under the command's name why it will not do and gives null.
Slice* valid_plotslice(int handle, std::string_view command);
Slice* valid_spriteslice(int handle, std::string_view command);
Slice* valid_rectslice(int handle, std::string_view command);
Slice* valid_textslice(int handle, std::string_view command);
Slice* valid_resizeable_slice(int handle, std::string_view command, bool fill_allowed = false);

bool valid_spriteslice_dat(const Slice* slice);

// The ways for a script to take up memory with slices. Past these limits it is taken to be running away: it
// gets a script error, and no slice or no new text.
constexpr int most_script_slices = 100'000;
constexpr int most_slice_characters = 1 << 24;
Slice* new_script_slice(SliceType type);
void set_script_slice_text(Slice& slice, const std::string& text);

// Makes a sprite in the script layer and gives its handle; logs a picture that the game lacks and gives 0.
int load_sprite_plotslice(SpriteType type, int picture, int palette);

// Both log what is wrong and then change nothing. `rest` holds any palette, frame and flips.
void change_sprite_plotslice(int handle, SpriteType type, int picture, SpriteSliceChange rest);
void change_rect_plotslice(int handle, const RectangleSliceChange& change);

}  // namespace mirabolt
