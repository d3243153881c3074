/*
 * Supplies the plain colours and font, and encodes palettes, sprites, tilesets and backdrops.
 * Sprites are packed two pixels to a byte, whereas tilesets and backdrops are first laid out as
 * 320 by 200 pixels and then split into planes by the same function. Pictures of the wrong size
 * are cropped or padded by the grid, so the encoders need not check their dimensions.
 */
#include "gamebuilder/pictures.h"

#include <algorithm>
#include <string_view>

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

struct SpriteShape {
    int width;
    int height;
    int frames;
};

// Indexed by the number of a SpriteType, so the order here must follow that enum.
constexpr std::array<SpriteShape, sprite_type_count> sprite_shapes = {{
    {32, 40, 8},
    {34, 34, 1},
    {50, 50, 1},
    {80, 80, 1},
    {20, 20, 8},
    {24, 24, 2},
    {50, 50, 3},
    {16, 16, 16},
    {50, 50, 1},
}};

// Column by column, two pixels to a byte, the upper one in the high half.
Bytes encode_frame(const Grid& frame, const SpriteShape& shape) {
    // Only the low four bits of each pixel survive: the cast trims the upper one, the mask the
    // lower. Colour 3 above colour 10 gives 0x3A.
    Bytes bytes;
    for (int x = 0; x < shape.width; ++x) {
        for (int y = 0; y < shape.height; y += 2) {
            bytes.push_back(static_cast<std::uint8_t>(frame.get(x, y) << 4 | (frame.get(x, y + 1) & 15)));
        }
    }
    return bytes;
}

// Four planes, each holding every fourth pixel.
Bytes encode_screen(const Bytes& pixels) {
    Bytes bytes(64000);
    // The remainder picks the plane and the quotient the place in it: pixel 5 goes to byte 16001.
    // `pixels` must hold at least 64000 bytes.
    for (int i = 0; i < 64000; ++i) bytes[i % 4 * 16000 + i / 4] = pixels[i];
    return bytes;
}

// Each channel is scaled apart so that none spills into its neighbour: 0xFFC060 at 8 sixteenths
// gives 0x7F6030.
int scaled(int colour, int sixteenths) {
    const auto channel = [&](int shift) { return (colour >> shift & 255) * sixteenths / 16 << shift; };
    return channel(16) | channel(8) | channel(0);
}

// Characters " " to "Z", three pixels by five: an octal digit for each row, the top one first.
constexpr std::array small_glyphs = {
    000000, 022202, 055000, 057575, 036236, 051245, 025253, 022000, 012221, 042224, 005250, 002720,
    000024, 000700, 000002, 011244, 075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122,
    075757, 075717, 002020, 002024, 012421, 007070, 042124, 061202, 025743, 025755, 065656, 034443,
    065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447, 057755, 065555, 025552,
    065644, 025573, 065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247,
};

}  // namespace

std::array<int, 256> plain_colours() {
    constexpr std::array ramps = {0x6080FF, 0xFF6060, 0x60E0E0, 0x70FF70, 0xFFC060,
                                  0xD070FF, 0xFFFF70, 0xFF90C0, 0xB08050, 0x90C0FF,
                                  0xB0E060, 0xFF9040, 0x50B090, 0xFFE0C0, 0xFFFFFF};
    std::array<int, 256> colours = {0x000000, 0x202880, 0x209030, 0x207880, 0x902020, 0x803090,
                                    0x906020, 0xB8B8B8, 0x606060, 0x5070F0, 0x60F060, 0x70F0F0,
                                    0xF05050, 0xF090E0, 0xF8F050, 0xFFFFFF};
    // Each ramp fills 16 colours from dark to full: 16 is a sixteenth of ramp 0, 31 is all of it,
    // and 240 starts the last ramp.
    for (int i = 16; i < 256; ++i) colours[i] = scaled(ramps[i / 16 - 1], i % 16 + 1);
    return colours;
}

std::array<int, 63> plain_ui_colours() {
    std::array<int, 63> colours = {0, 7, 8, 14, 11, 6, 5, 1, 4, 9, 13, 2, 10, 15, 240, 63, 127, 241};
    // The list above fills entries 0 to 17 and these pairs fill 18 to 47: style 0 gets colours 19
    // and 29, style 14 gets 243 and 253. The last 15 entries stay 0.
    for (int style = 0; style < 15; ++style) {
        colours[18 + 2 * style] = 16 * style + 19;
        colours[19 + 2 * style] = 16 * style + 29;
    }
    return colours;
}

Font plain_font() {
    Font font{};
    // A character takes 8 bytes, one for each column, of which six are drawn. Those up to the
    // blank stay empty.
    for (int character = '!'; character < 256; ++character) {
        const int capital = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
        // Small letters borrow the capitals' shapes, and what else lies beyond "Z" shows as "#",
        // which keeps the index inside the table.
        const int glyph = small_glyphs[(capital <= 'Z' ? capital : '#') - ' '];
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 5; ++y) {
                // Halving x doubles the glyph's width, and starting from 2 leaves the top pixel
                // row empty. "L", 044447, gives columns 62, 62, 32, 32, 32, 32.
                if (glyph >> (14 - 3 * y - x / 2) & 1) font[8 * character + x] |= 2 << y;
            }
        }
    }
    return font;
}

Bytes encode(const MasterPalette& palette) {
    Bytes bytes;
    for (const int colour : palette.colours) {
        for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(colour >> shift));
    }
    return bytes;
}

Bytes encode(const SpritePalette& palette) {
    return {palette.colours.begin(), palette.colours.end()};
}

Bytes encode(const SpriteSet& set, SpriteType type) {
    const SpriteShape& shape = sprite_shapes[number(type)];
    require_at_most(set.frames.size(), shape.frames, "frames of a sprite");
    // Multiplying by 0x11 puts the colour in both halves of the byte.
    Bytes frame(shape.width * shape.height / 2, static_cast<std::uint8_t>(0x11 * plain_sprite_colour(type)));
    Bytes bytes;
    for (int i = 0; i < shape.frames; ++i) {
        // `frame` keeps its last value, so missing frames repeat the last one given: with 2 of 8,
        // frames 2 to 7 copy frame 1. A set without frames is all plain colour.
        if (i < std::ssize(set.frames)) frame = encode_frame(set.frames[i], shape);
        append(bytes, frame);
    }
    return bytes;
}

Bytes encode(const Tileset& tileset) {
    Bytes pixels(64000);
    for (int tile = 0; tile < 160; ++tile) {
        const auto painted = tileset.tiles.find(tile);
        const Bytes block =
            (painted != tileset.tiles.end() ? painted->second : Grid::solid(plain_tile_colour(tile)))
                .cut(20, 20);
        for (int y = 0; y < 20; ++y) {
            // Tiles lie sixteen to a row: tile 35 is in row 2, column 3, so its top left pixel is
            // 320 * 40 + 60 = 12860.
            std::copy_n(&block[20 * y], 20, &pixels[320 * (tile / 16 * 20 + y) + tile % 16 * 20]);
        }
    }
    return encode_screen(pixels);
}

Bytes encode(const TileAnimation& animation) {
    Record record(40);
    // Moves take words 2 to 10 and amounts 11 to 19; a tenth move would land on the first amount.
    require_at_most(animation.steps.size(), 9, "steps of a tile animation");
    record.words(0, {animation.first_tile, animation.stopped_if});
    for (int i = 0; i < std::ssize(animation.steps); ++i) {
        record.word(2 + i, number(animation.steps[i].move));
        record.word(11 + i, animation.steps[i].amount);
    }
    return record.finish();
}

Bytes encode(const Backdrop& backdrop) {
    return encode_screen(backdrop.picture.cut(320, 200));
}

}  // namespace gamebuilder
