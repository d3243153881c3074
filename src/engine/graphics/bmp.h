// BMP pictures: screenshots out; pictures and colour tables in.
#pragma once

#include <optional>
#include <string>

#include "engine/base/records.h"
#include "engine/graphics/sprite_frame.h"

namespace mirabolt {

struct BmpInfo {
    int bits_per_pixel = 0;
    int width = 0;
    int height = 0;
    int compression = 0;
};

// False when the file could not be written.
bool write_page_bmp(const std::string& path, Page page, const Palette& palette);
bool write_bmp8(const std::string& path, const SpriteFrame& frame, const Palette& palette);

// Nothing when the file is no BMP.
std::optional<BmpInfo> bmp_read_info(const std::string& path);

// 8-bit pictures as they are, 24-bit ones in the palette's nearest colours.
void bmp_load_to_page(const Palette& palette, const std::string& path, Page page);
void bmp4_load_to_page(const std::string& path, int x, int y, Page page);

// Gives the picture's bits per pixel, or 0 when the file is no BMP.
int bmp_read_palette(const std::string& path, Palette& palette);
// 256 colours go one to an element, 16 colours two to an element.
void bmp_palette_to_master(const std::string& path, const Palette& master, WordSpan array, int offset);
// From the pixels of a 16x16 24-bit picture.
void bmp_grid_to_palette(const std::string& path, Palette& palette);

// The lowest index among the nearest.
int nearest_colour(const Palette& palette, Rgb colour);

}  // namespace mirabolt
