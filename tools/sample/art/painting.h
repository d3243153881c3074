// The brushes that all the pictures are made with. A picture is a grid of master colours; 0 is clear.
// Light falls from the top left.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sample/art/colours.h"
#include "sample/parts.h"

namespace sample {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The words of each line that has any.
std::vector<std::vector<std::string_view>> words_by_line(std::string_view text);

// Text art in the letters of `paint_box`; pictures side by side are parted by blanks. `swaps` lists pairs
// of letters, of which the first is painted as the second.
std::vector<Grid> pictures(std::string_view text, std::string_view swaps = "");
Grid picture(std::string_view text, std::string_view swaps = "");

// 0 to 1, and always the same for the same arguments.
double speckle(int x, int y, int seed = 0);
double billow(double x, double y, int seed = 0);  // changes smoothly over a distance of 1

// Mixes the two nearest shades in a fine pattern.
int blend(Hue hue, double level, int x, int y);

// The brush gives the colour of a pixel, or 0 to leave it.
void paint(Grid& grid, const Area& area, const std::function<int(int x, int y)>& brush);
void paint_oval(Grid& grid, const Area& area, const std::function<int(int x, int y)>& brush);
void paint_ball(Grid& grid, const Area& area, Hue hue, int darkest, int lightest);
void paint_line(Grid& grid, Point from, Point to, int colour, int thickness = 1);
// Unlike `Grid::stamp`, lets the picture hang over the top and the left edge.
void paste(Grid& grid, Point at, const Grid& picture);

Grid moved(const Grid& picture, int x, int y);
Grid mirrored(const Grid& picture);
Grid turned(const Grid& picture);  // a quarter clockwise
Grid symmetrical(const Grid& left_half);
Grid doubled(const Grid& picture);  // with its stairs smoothed
// Lit along the edges that face the light and shaded along the others, `depth` pixels deep.
Grid rounded(const Grid& picture, int depth = 1);
// One pixel larger on every side.
Grid outlined(const Grid& picture, int colour = ink);

// Gives the sprite a palette of its own, of the fifteen colours that serve its frames best.
void set_sprite(Game& game, SpriteType type, int number, std::vector<Grid> frames);

}  // namespace sample
