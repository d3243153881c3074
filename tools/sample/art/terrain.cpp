/*
 * Builds a map from its plan in two stages. `Landscape` first paints every tile's ground from the
 * nine letters around it, then puts the props on top and sets the walls as it goes. After that it
 * cuts the paintings into three layers, where a `TileStore` for each layer stores equal tiles
 * once. Ground brushes return 0 where water should show, and such ground moves up a layer to lie
 * over an animated tile. The ground has to be complete before the first prop, since props replace
 * its walls.
 */
#include "sample/art/terrain.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sample/art/painting.h"
#include "sample/art/props.h"

namespace sample {
namespace {

constexpr int tile = 20;

// Ties a letter of the plan to a picture. `ground` is what lies beneath it, and `solid_rows`
// counts from the bottom; with 0 the thing can be walked over and casts no shadow.
struct Prop {
    char letter;
    Grid (*draw)();
    char ground = '.';
    int solid_rows = 1;  // one can walk behind the rest
};

// clang-format off
constexpr Prop all_props[] = {
    {'I', props::inn, '.', 3}, {'A', props::cottage, '.', 3}, {'L', props::lighthouse, '.', 2},
    {'M', props::stall, '.', 2}, {'w', props::well, '='}, {'b', props::barrel}, {'f', props::fence},

    {'T', props::oak}, {'P', props::pine}, {'Q', props::far_pine}, {'o', props::bush},
    {'*', props::flowers, '.', 0},

    {'r', props::boulder, ':'}, {'R', props::reef, '~'}, {'Y', props::palm, ':'},
    {'s', props::shells, ':', 0}, {'C', props::crag, ':', 3},

    {'x', props::crystals}, {'^', props::stalagmites}, {'m', props::toadstools, '.', 0},
    {'$', props::treasure},
};
// clang-format on

const Prop* prop_of(char letter) {
    // Null means that the letter is ground itself. A prop must not take a letter of the ground,
    // because this table is asked first.
    const auto found = std::ranges::find(all_props, letter, &Prop::letter);
    return found == std::end(all_props) ? nullptr : found;
}

// The ground of a tile and of the eight around it. A tile's picture depends on nothing else, which is what
// keeps their number within a tileset.
struct Patch {
    // By row, then column, with the tile itself at [1][1].
    std::array<std::array<char, 3>, 3> ground;
    // Differs from 0 only where all nine grounds are the same.
    int variant = 0;

    // Lets a patch be the key of a map, so that equal surroundings share one painting.
    auto operator<=>(const Patch&) const = default;

    // How much of the surroundings of a pixel is of these kinds, 0 to 1; the border lies at a half.
    double share(std::string_view kinds, int x, int y) const {
        // The weights of the tile before, this one and the one after; they add up to 1. At pixel 0
        // the tile before has 0.5 - 0.5 / 16 = 0.47, and from pixel 8 on it has none. Values past
        // the tile work too: from 28 on, the tile after has all the weight.
        const auto weights = [](int at) {
            const double before = std::clamp(0.5 - (at + 0.5) / 16, 0.0, 1.0);
            const double after = std::clamp(0.5 - (tile - at - 0.5) / 16, 0.0, 1.0);
            return std::array{before, 1 - before - after, after};
        };
        const auto across = weights(x);
        const auto down = weights(y);
        double sum = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (kinds.find(ground[row][column]) != kinds.npos) sum += down[row] * across[column];
            }
        }
        // The waves repeat with every tile, so that a wavy border goes on unbroken in the next
        // one. They add at most 0.035 * 2.7, about 0.09, which stays below the lowest limits in
        // the brushes, so unmixed ground shows no border.
        constexpr double turn = 2 * std::numbers::pi / tile;
        return sum +
               0.035 * (std::sin(turn * x + 1) + std::sin(turn * y) + 0.7 * std::sin(2 * turn * (x + y)));
    }
};

// Stones of 7 by 5 pixels with their joints, each course shifted by 3. The remainder by the tile's
// width wraps the courses, so the pattern joins up with itself from tile to tile.
int cobbles(Hue hue, int level, int x, int y) {
    const int along = (x + y / 5 * 3) % tile;
    const int across = along % 7;
    const bool corner = (y % 5 == 0 || y % 5 == 3) && (across == 0 || across == 5);
    if (y % 5 == 4 || across == 6 || corner) return shade(hue, level - 1);
    return shade(hue, level + static_cast<int>(1.9 * speckle(along / 7, y / 5)) + (y % 5 == 0 ? 1 : 0));
}

// A brush sees a single pixel, so each one asks whether a tuft is rooted nearby that would reach
// it. A tuft is a V: a dark root and two dark blades, with light tips above them and a light pixel
// in the fork. Roots below the tile's edge do not count, as they would leave tufts without a foot.
int grass(int x, int y, int variant) {
    const auto tuft = [&](int dx, int dy) {
        return y + dy < tile && speckle(x + dx, y + dy, variant) < 0.012;
    };
    if (tuft(0, 0) || tuft(1, 1) || tuft(-1, 1)) return shade(Grass, 7);
    if (tuft(1, 2) || tuft(-1, 2) || tuft(0, 1)) return shade(Grass, 11);
    return shade(Grass, speckle(x / 2, y, variant + 9) < 0.12 ? 10 : 9);
}

int planks(int x, int y) {
    // The posts and the dark water under the pier are painted in, so a pier tile has no clear
    // pixels and stays still.
    if (y >= 17) return x % 10 < 3 ? shade(Wood, 3) : shade(Sea, 4);
    if (y >= 15 || y == 0) return shade(Wood, 5);
    if (x % 5 == 2 && (y == 2 || y == 12)) return shade(Wood, 6);
    return shade(Wood, x % 5 == 4 ? 7 : 10 + static_cast<int>(2.5 * speckle(x / 5, y / 8)));
}

// Clear where the moving water is to show.
int seaside(const Patch& patch, int x, int y) {
    if (patch.ground[1][1] == 'H') return planks(x, y);
    const double land = patch.share(".:=", x, y);
    // The tests go from open water inland, each relying on those before it. Between 0.13 and 0.22
    // every other pixel is clear, which blends the still shallows into the moving water; then come
    // foam and wet sand.
    if (land < 0.13) return 0;
    if (land < 0.36) return land > 0.22 || (x + y) % 2 == 0 ? shade(Sea, 11) : 0;
    if (land < 0.46) return shade(Sea, 15);
    if (land < 0.6) return shade(Sand, 9);

    const double road = patch.share("=", x, y);
    if (road > 0.5) return road < 0.58 ? shade(Sand, 7) : cobbles(Stone, 10, x, y);
    // Cobbles count as turf, so no strip of sand appears between road and grass. The speckle
    // shifts the border by up to 0.05 either way and frays it.
    const double turf = patch.share(".=", x, y) + 0.1 * (speckle(x, y / 2) - 0.5);
    if (turf > 0.5) return turf < 0.6 || road > 0.42 ? shade(Grass, 7) : grass(x, y, patch.variant);
    return shade(Sand, turf > 0.42 ? 10 : speckle(x, y, patch.variant) < 0.06 ? 11 : 12);
}

int cavern(const Patch& patch, int x, int y) {
    // Wholly clear, to show the falling water. For its neighbours the waterfall counts as rock, so
    // the wall runs on beside it.
    if (patch.ground[1][1] == '|') return 0;
    const double rock = patch.share("#|", x, y);
    if (rock > 0.5) {
        // The face of a wall shows wherever there is floor not far below.
        const double below = patch.share("#|", x, y + 17);
        // Looking 17 pixels down makes the face nearly a tile high: above a floor it begins at
        // about row 3, where 3 + 17 is the first pixel of the tile below. Swapping x and y stands
        // the stones on end.
        if (below < 0.5) return darker(cobbles(Cave, 7, y, x), rock < 0.66 ? 2 : 0);
        // A light rim along the top of the face and the other edges of the rock.
        if (below < 0.62 || rock < 0.6) return shade(Cave, 11);
        return below < 0.75 || rock < 0.75 ? shade(Cave, 5)
                                           : std::max(cobbles(Cave, 2, x, y), shade(Cave, 2));
    }
    const double pool = patch.share("~", x, y);
    // Clear inside its bright rim, so that the animated water shows through.
    if (pool > 0.5) return pool < 0.6 ? shade(Glow, 12) : 0;
    if (pool > 0.36) return shade(Stone, 4);
    const double fleck = speckle(x / 2, y, patch.variant);
    return shade(Stone, (rock > 0.22 ? 5 : 7) + (fleck < 0.05 ? -1 : fleck > 0.96 ? 1 : 0));
}

constexpr int animation_frames = 4;

// Four crests, each a stage further on than the one before, so the water never swells all at once.
// A crest drifts right by a pixel a frame while its length goes 2, 4, 6, 4, and it is brightest
// when longest.
int ripples(Hue hue, int level, int frame, int x, int y) {
    constexpr Point crests[] = {{1, 2}, {11, 8}, {4, 14}, {14, 17}};
    for (int i = 0; i < 4; ++i) {
        const int age = (frame + i) % animation_frames;
        // Wraps at the tile's edge, so a crest leaving on the right comes in on the left. Adding
        // the tile keeps the remainder from going negative.
        const int along = (x - crests[i].x - age + tile) % tile;
        const int length = age == 0 ? 2 : age == 2 ? 6 : 4;
        const int dip = length > 2 && (along == 0 || along == length - 1) ? 1 : 0;
        if (along < length && y == crests[i].y + dip) return shade(hue, level + length / 2);
    }
    return shade(hue, level);
}

int waterfall(int frame, int x, int y) {
    // Four frames of 5 pixels make one whole tile, so the loop has no jump. Each pair of columns
    // starts at a height of its own, and the two added tiles keep the sum positive.
    const int fallen = (y + 2 * tile - 5 * frame + static_cast<int>(tile * speckle(x / 2, 0))) % tile;
    return shade(Glow, x == 0 || x == tile - 1 ? 5 : 8 + fallen / 3);
}

// Gives each different tile a place in a tileset of its own.
class TileStore {
public:
    // The number is declared before the reference that is looked up with it, and so is set first.
    // Several stores exist at once, so adding a tileset must leave the earlier ones where they
    // are.
    explicit TileStore(Game& game) : number_(game.tilesets.add({})), tileset_(game.tilesets[number_]) {
        // Tile 0 is blank, and every empty place in the upper layers ends up with it.
        add(Grid{});
    }

    // Returns the number of the tile with these pixels, storing it if it is new. A new tile gets
    // the current count as its number, so numbers run from 0 to 159 without gaps.
    int add(const Grid& picture) {
        const auto [entry, is_new] = known_.try_emplace(picture.cut(tile, tile), tileset_.tiles.size());
        if (entry->second >= 160) throw std::length_error("a map needs more tiles than a tileset holds");
        if (is_new) tileset_.tiles[entry->second] = picture;
        return entry->second;
    }

    // The steps move one tile to the right at a time, so the frames need consecutive numbers. This
    // holds only if each frame is new to the store, which is why the animations come before any
    // ground. After the blank tile, water has 1 to 4 and the waterfall 5 to 8.
    void animate(int animation, int ticks, const std::function<int(int frame, int x, int y)>& brush) {
        TileAnimation& cycle = tileset_.animations[animation];
        for (int frame = 0; frame < animation_frames; ++frame) {
            Grid picture;
            paint(picture, {0, 0, tile, tile}, [&](int x, int y) { return brush(frame, x, y); });
            cycle.first_tile = add(picture) - frame;
            if (frame > 0) cycle.steps.push_back({TileMove::Right, 1});
            cycle.steps.push_back({TileMove::Wait, ticks});
        }
    }

    int number() const { return number_; }

private:
    int number_;
    Tileset& tileset_;
    std::map<Bytes, int> known_;
};

class Landscape {
public:
    // Takes the first word of each line as a row. The plan needs at least one, and no row may be
    // shorter than the first, which sets the width. The rows point into the plan's text, so it has
    // to outlive this object.
    Landscape(Map& map, Setting setting, std::string_view plan) : map_(map), setting_(setting) {
        for (const auto& words : words_by_line(plan)) rows_.push_back(words.front());
        map.width = static_cast<int>(rows_.front().size());
        map.height = static_cast<int>(rows_.size());
        for_each_tile([&](int x, int y) { lay_ground(x, y); });
        for_each_tile([&](int x, int y) { place_prop(x, y); });
    }

    void cut_into_tiles(Game& game) {
        std::array<TileStore, 3> stores = {TileStore(game), TileStore(game), TileStore(game)};
        const bool sea = setting_ == Setting::Seaside;
        stores[0].animate(0, 6, [&](int frame, int x, int y) {
            return ripples(sea ? Sea : Glow, sea ? 9 : 6, frame, x, y);
        });
        stores[0].animate(1, 2, waterfall);
        for (int layer = 0; layer < 3; ++layer) map_.layer_tilesets[layer] = stores[layer].number();

        for_each_tile([&](int x, int y) {
            // Ground that lets water show lies a layer higher, over the animated tile.
            Grid& floor = floors_[{x, y}];
            // A single clear pixel is enough to count as wet.
            const bool wet = std::ranges::count(floor.cut(tile, tile), 0) > 0;
            // Wet ground goes beneath the props in the middle layer, leaving the lowest one to the
            // animated tile.
            Grid things = wet ? floor : Grid{};
            things.stamp(0, 0, things_[{x, y}]);
            // The comparison serves as the animation's number: 0 for water, 1 for the waterfall.
            map_.layers[0].at(x, y) = wet ? animated_tile(ground(x, y) == '|') : stores[0].add(floor);
            map_.layers[1].at(x, y) = stores[1].add(things);
            map_.layers[2].at(x, y) = stores[2].add(canopy_[{x, y}]);
        });
    }

private:
    using Tiles = std::map<std::pair<int, int>, Grid>;

    // Row by row from the top, so that props further down the map are painted over those behind
    // them.
    void for_each_tile(const std::function<void(int x, int y)>& visit) const {
        for (int y = 0; y < map_.height; ++y) {
            for (int x = 0; x < map_.width; ++x) visit(x, y);
        }
    }

    char ground(int x, int y) const {
        // Beyond the edge the outermost tiles repeat, so no shore or border appears along the rim
        // of the map.
        const char letter = rows_[std::clamp(y, 0, map_.height - 1)].at(std::clamp(x, 0, map_.width - 1));
        const Prop* prop = prop_of(letter);
        return prop ? prop->ground : letter;
    }

    void lay_ground(int x, int y) {
        Patch patch;
        bool plain = true;
        for (int i = 0; i < 9; ++i) {
            patch.ground[i / 3][i % 3] = ground(x + i % 3 - 1, y + i / 3 - 1);
            plain = plain && patch.ground[i / 3][i % 3] == ground(x, y);
        }
        // Keeps the number of tiles down: only unmixed ground comes in four versions.
        if (plain) patch.variant = static_cast<int>(4 * speckle(x, y));
        const auto [entry, is_new] = patches_.try_emplace(patch);
        const auto brush = setting_ == Setting::Seaside ? seaside : cavern;
        if (is_new)
            paint(entry->second, {0, 0, tile, tile}, [&](int px, int py) { return brush(patch, px, py); });
        floors_[{x, y}] = entry->second;
        map_.walls.at(x, y) = walls_of(x, y);
    }

    // Water has no walls, for the boat's sake: they stand along its shores.
    int walls_of(int x, int y) const {
        const char kind = ground(x, y);
        if (kind == '~') return wall::vehicle_a;
        if (kind == '#' || kind == '|') return wall::all;
        const auto shore = [&](int dx, int dy, int side) { return ground(x + dx, y + dy) == '~' ? side : 0; };
        // A shore gets a wall on each side that faces water. Sand with water above it has
        // `wall::up` and `wall::vehicle_b` together.
        return shore(0, -1, wall::up) | shore(1, 0, wall::right) | shore(0, 1, wall::down) |
               shore(-1, 0, wall::left) | (kind == ':' || kind == 'H' ? wall::vehicle_b : 0);
    }

    void place_prop(int left, int bottom) {
        const Prop* prop = prop_of(rows_[bottom][left]);
        if (!prop) return;
        const auto [entry, is_new] = drawn_props_.try_emplace(prop->letter);
        // Each kind of prop is drawn once, however often the plan has it.
        if (is_new) entry->second = prop->draw();
        const Grid& art = entry->second;
        const int columns = art.width() / tile;
        const int rows = art.height() / tile;
        // Leaves out the rows above the map. A prop of four rows whose foot is in row 1 starts
        // with its row 2, which falls in row 0.
        for (int row = std::max(0, rows - 1 - bottom); row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int x = left + column;
                const int y = bottom - (rows - 1 - row);
                // The bottom row goes into the middle layer and the rest into the top one. Clear
                // pixels leave what is there, so overlapping props both show.
                Grid& onto = (row == rows - 1 ? things_ : canopy_)[{x, y}];
                paint(onto, {0, 0, tile, tile},
                      [&](int px, int py) { return art.get(tile * column + px, tile * row + py); });
                if (rows - row <= prop->solid_rows) map_.walls.at(x, y) = wall::all;
            }
        }
        // Comes after the prop is painted, as the shadow fills only pixels that are still clear.
        // The far pine has its foot half a tile up, away from where the shadow would fall.
        if (prop->solid_rows > 0 && prop->ground == '.' && prop->draw != props::far_pine)
            cast_shadow(left, bottom, columns);
    }

    // In the props' layer, so that the ground needs no tiles of its own for it.
    void cast_shadow(int left, int bottom, int columns) {
        const int colour = setting_ == Setting::Seaside ? shade(Grass, 6) : shade(Stone, 5);
        for (int column = 0; column < columns; ++column) {
            Grid& things = things_[{left + column, bottom}];
            // One oval across all the columns, of which each tile paints its own part. For the
            // middle tile of three it starts at 1 - 20 = -19 and is 59 wide.
            paint_oval(things, {1 - tile * column, 12, tile * columns - 1, 8},
                       [&](int x, int y) { return x < tile && things.get(x, y) == 0 ? colour : 0; });
        }
    }

    Map& map_;
    Setting setting_;
    // Views into the plan, not copies.
    std::vector<std::string_view> rows_;
    std::map<Patch, Grid> patches_;
    std::map<char, Grid> drawn_props_;
    Tiles floors_, things_, canopy_;
};

}  // namespace

void lay_out(Game& game, Map& map, Setting setting, std::string_view plan) {
    Landscape(map, setting, plan).cut_into_tiles(game);
}

}  // namespace sample
