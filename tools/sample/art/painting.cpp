/*
 * Draws all the art by asking a brush function for the colour of each pixel. paint is the base:
 * ovals, lines, pasting and the functions that return a changed copy all go through it, and colour
 * 0 from a brush leaves a pixel as it was. Text art comes in through pictures, while speckle,
 * billow and blend give repeatable texture and soft shading. At the end set_sprite reduces the
 * frames to one small palette and replaces their colours with its slots, so changes to the drawing
 * must come before it.
 */
#include "sample/art/painting.h"

#include <cmath>

namespace sample {
namespace {

// Empty pieces are dropped, so runs of separators count as one. The pieces point into `text`,
// which must outlive them. Both std::min calls handle the last piece, where find gives npos and no
// separator is left to remove.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

Grid painted(int width, int height, const std::function<int(int x, int y)>& brush) {
    Grid grid;
    // Filling first gives the result its full size even where the brush leaves the margins clear.
    grid.fill(0, 0, width, height, 0);
    paint(grid, {0, 0, width, height}, brush);
    return grid;
}

// Gives `none` if there is no colour besides `except`. Of two equally near colours the lower
// number wins, as the map is sorted and the comparison is strict.
int nearest(int colour, const std::map<int, int>& uses, int except = none) {
    int best = none;
    for (const auto& [other, count] : uses) {
        if (other == except) continue;
        if (best == none || colour_distance(colour, other) < colour_distance(colour, best)) best = other;
    }
    return best;
}

// Drops the colours that will be missed least, until a sprite's palette can hold the rest.
std::map<int, int> best_colours(const std::vector<Grid>& frames) {
    std::map<int, int> uses;
    for (const Grid& frame : frames) {
        for (const int colour : frame.cut(frame.width(), frame.height())) ++uses[colour];
    }
    // Clear pixels use slot 0 and need no colour, which leaves 15 slots.
    uses.erase(0);
    while (uses.size() > 15) {
        const auto loss = [&](const auto& use) {
            return std::sqrt(use.second) * colour_distance(use.first, nearest(use.first, uses, use.first));
        };
        const auto dropped = std::ranges::min_element(uses, {}, loss);
        // The nearest colour takes over the pixels, which makes it harder to drop in later rounds.
        // This must come before the erase, which ends the life of `dropped`.
        uses[nearest(dropped->first, uses, dropped->first)] += dropped->second;
        uses.erase(dropped);
    }
    return uses;
}

}  // namespace

std::vector<std::vector<std::string_view>> words_by_line(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    for (const std::string_view line : split(text, '\n')) {
        if (auto words = split(line, ' '); !words.empty()) lines.push_back(std::move(words));
    }
    return lines;
}

std::vector<Grid> pictures(std::string_view text, std::string_view swaps) {
    std::map<char, int> key = paint_box();
    // A swap such as "RB" draws R in the colour of B. It reads the untouched paint_box, so "RB BR"
    // exchanges the two.
    for (const std::string_view swap : split(swaps, ' ')) key[swap[0]] = paint_box().at(swap[1]);

    const auto lines = words_by_line(text);
    std::vector<Grid> grids;
    // The first row sets the number of pictures, so the text must hold at least one word.
    for (std::size_t column = 0; column < lines.front().size(); ++column) {
        std::vector<std::string_view> rows;
        for (const auto& line : lines) rows.push_back(line.at(column));
        grids.push_back(Grid::art(rows, key));
    }
    return grids;
}

Grid picture(std::string_view text, std::string_view swaps) {
    return pictures(text, swaps).front();
}

double speckle(int x, int y, int seed) {
    // The same arguments give the same number from 0 up to but not including 1, so pictures come
    // out alike each time. Unsigned arithmetic wraps, which also allows negative coordinates, and
    // the 1 keeps the origin with seed 0 from hashing to 0.
    std::uint32_t hash = x * 374761393U + y * 668265263U + seed * 2246822519U + 1;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return (hash ^ hash >> 16) % 4096 / 4096.0;
}

double billow(double x, double y, int seed) {
    // The curve is flat at both ends, so no creases show where cells meet. At whole coordinates
    // billow is just speckle, and std::floor keeps cells even below zero.
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto along = [&](int row) {
        return std::lerp(speckle(left, row, seed), speckle(left + 1, row, seed), ease(x - left));
    };
    return std::lerp(along(top), along(top + 1), ease(y - top));
}

int blend(Hue hue, double level, int x, int y) {
    // The part after the point decides how many pixels of each 2 by 2 block get the higher shade.
    // Level 5.5 passes 6 with the thresholds 0.6 and 0.75 but not with 0.25 and 0.4, which makes a
    // checkerboard.
    constexpr double thresholds[2][2] = {{0.25, 0.6}, {0.75, 0.4}};
    return shade(hue, static_cast<int>(std::floor(level + thresholds[y & 1][x & 1])));
}

void paint(Grid& grid, const Area& area, const std::function<int(int x, int y)>& brush) {
    // Areas are cut off at the left and top but not at the right and bottom.
    for (int y = std::max(area.y, 0); y < area.y + area.height; ++y) {
        for (int x = std::max(area.x, 0); x < area.x + area.width; ++x) {
            if (const int colour = brush(x, y)) grid.at(x, y) = static_cast<std::uint8_t>(colour);
        }
    }
}

void paint_oval(Grid& grid, const Area& area, const std::function<int(int x, int y)>& brush) {
    paint(grid, area, [&](int x, int y) {
        // Measures from pixel centres to keep the oval even: a width of 4 gives -0.75, -0.25, 0.25
        // and 0.75.
        const double u = (2.0 * (x - area.x) + 1) / area.width - 1;
        const double v = (2.0 * (y - area.y) + 1) / area.height - 1;
        return u * u + v * v <= 1 ? brush(x, y) : 0;
    });
}

void paint_ball(Grid& grid, const Area& area, Hue hue, int darkest, int lightest) {
    paint_oval(grid, area, [&](int x, int y) {
        const double from_highlight =
            std::hypot((x - area.x + 0.5) / area.width - 0.36, (y - area.y + 0.5) / area.height - 0.28);
        return blend(hue, std::lerp(lightest, darkest, from_highlight / 0.75), x, y);
    });
}

void paint_line(Grid& grid, Point from, Point to, int colour, int thickness) {
    // At least one step, so a line whose ends are the same point still gets painted and nothing is
    // divided by zero.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const auto between = [&](int a, int b) {
            // Adding half the divisor rounds to the nearest pixel: halfway from 0 to 3 in ten
            // steps is (2 * 15 + 10) / 20 = 2.
            return (2 * (a * steps + (b - a) * step) + steps) / (2 * steps);
        };
        paint(grid, {between(from.x, to.x), between(from.y, to.y), thickness, thickness},
              [&](int, int) { return colour; });
    }
}

void paste(Grid& grid, Point at, const Grid& picture) {
    // Clear pixels of the picture leave what is beneath them.
    paint(grid, {at.x, at.y, picture.width(), picture.height()},
          [&](int x, int y) { return picture.get(x - at.x, y - at.y); });
}

Grid moved(const Grid& picture, int x, int y) {
    Grid grid;
    paste(grid, {x, y}, picture);
    return grid;
}

Grid mirrored(const Grid& picture) {
    const int width = picture.width();
    return painted(width, picture.height(), [&](int x, int y) { return picture.get(width - 1 - x, y); });
}

Grid turned(const Grid& picture) {
    const int height = picture.height();
    // A quarter turn clockwise: the top left pixel ends up at the top right, and width and height
    // change places.
    return painted(height, picture.width(), [&](int x, int y) { return picture.get(y, height - 1 - x); });
}

Grid symmetrical(const Grid& left_half) {
    const int half = left_half.width();
    return painted(2 * half, left_half.height(),
                   [&](int x, int y) { return left_half.get(std::min(x, 2 * half - 1 - x), y); });
}

Grid doubled(const Grid& picture) {
    return painted(2 * picture.width(), 2 * picture.height(), [&](int x, int y) {
        const auto near = [&](int dx, int dy) { return picture.get(x / 2 + dx, y / 2 + dy); };
        const int dx = x % 2 == 0 ? -1 : 1;
        const int dy = y % 2 == 0 ? -1 : 1;
        // Each pixel becomes four. A quarter takes the colour of its two outer neighbours if they
        // agree and each differs from the neighbour across from the other, which smooths slanted
        // edges.
        const bool stair =
            near(dx, 0) == near(0, dy) && near(dx, 0) != near(0, -dy) && near(0, dy) != near(-dx, 0);
        return stair ? near(dx, 0) : near(0, 0);
    });
}

Grid rounded(const Grid& picture, int depth) {
    return painted(picture.width(), picture.height(), [&](int x, int y) {
        const int colour = picture.get(x, y);
        if (colour == ink) return colour;
        const auto is_clear = [&](int dx, int dy) { return picture.get(x + dx, y + dy) == 0; };
        // Shade goes on the lower right and light on the upper left. The dark test comes first, so
        // parts too thin for both turn dark. With depth 3 it looks at (3, 1) and (1, 3), and the
        // light reaches 2 pixels in.
        if (is_clear(depth, depth / 2) || is_clear(depth / 2, depth)) return darker(colour, 2);
        const int rim = (depth + 1) / 2;
        return is_clear(-rim, 0) || is_clear(0, -rim) ? lighter(colour, 2) : colour;
    });
}

Grid outlined(const Grid& picture, int colour) {
    // The result is one pixel larger on each side, with the picture at (1, 1). Diagonal neighbours
    // don't count, so the outline has open corners.
    return painted(picture.width() + 2, picture.height() + 2, [&](int x, int y) {
        const auto near = [&](int dx, int dy) { return picture.get(x - 1 + dx, y - 1 + dy); };
        if (near(0, 0) != 0) return near(0, 0);
        return near(-1, 0) + near(1, 0) + near(0, -1) + near(0, 1) != 0 ? colour : 0;
    });
}

void set_sprite(Game& game, SpriteType type, int number, std::vector<Grid> frames) {
    const std::map<int, int> kept = best_colours(frames);
    SpritePalette palette;
    // Slots follow the sorted order of `kept`, and the std::distance below relies on the same
    // order.
    for (int slot = 1; const auto& [colour, count] : kept) palette.colours[slot++] = colour;

    std::map<int, int> slots = {{0, 0}};
    for (Grid& frame : frames) {
        paint(frame, {0, 0, frame.width(), frame.height()}, [&](int x, int y) {
            // Remembers the slot of each colour, so the search runs once for each. A dropped
            // colour gets the slot of the nearest kept one, and the entry for 0 keeps clear pixels
            // clear. Writing into the frame being read works because each pixel is visited once.
            const auto [entry, is_new] = slots.try_emplace(frame.get(x, y));
            if (is_new)
                entry->second = 1 + std::distance(kept.begin(), kept.find(nearest(entry->first, kept)));
            return entry->second;
        });
    }
    game.sprites(type)[number] = {.frames = std::move(frames), .palette = game.sprite_palettes.add(palette)};
}

}  // namespace sample
