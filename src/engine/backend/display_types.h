// What the back end is given to show: a page of palette indices, and the palette.
#pragma once

#include <array>
#include <cstdint>

namespace mirabolt {

constexpr int page_width = 320;
constexpr int page_height = 200;
constexpr int page_size = page_width * page_height;

// Row by row from the top.
using PagePixels = std::array<std::uint8_t, page_size>;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Rgb from_hex(std::uint32_t rrggbb) {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb)};
    }
    constexpr std::uint32_t hex() const { return red << 16 | green << 8 | blue; }

    bool operator==(const Rgb&) const = default;
};

constexpr int palette_size = 256;
using Palette = std::array<Rgb, palette_size>;

}  // namespace mirabolt
