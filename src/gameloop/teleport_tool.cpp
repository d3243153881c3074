/*
 * Shows a small picture of a map with a blinking cursor, and lets the player choose a map number
 * and a tile. Input is either in the two-line menu or on the picture, as `picking_position_` says.
 * A new map number shows in the caption at once, but its picture is loaded later. The party and
 * the current map's number change only after the screen has closed with a confirmation.
 */
#include "gameloop/teleport_tool.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/graphics/primitives.h"
#include "engine/graphics/sprites.h"
#include "engine/input/typing.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gamedata/menu_records.h"
#include "gamedata/names.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Pixels to a tile's side. A map too large for the screen even at this zoom is scrolled.
constexpr int smallest_zoom = 5;
constexpr MapPoint cursor_margin{40, 30};  // pixels of the view that stay beyond the cursor
constexpr MapPoint long_stride{8, 5};      // tiles, with Shift

// Running through the map numbers does not load every map on the way.
constexpr int reload_delay_frames = 12;

constexpr int map_line = 0;
constexpr int position_line = 1;

// One axis of the preview, which is centred on the screen if it fits and scrolls if not.
struct PreviewAxis {
    int tiles = 1;
    int zoom = 1;
    int screen = 0;
    int cursor = 0;  // a tile
    // Pixels of the picture that lie before the start of the view.
    int scroll = 0;

    // With a screen of 320, 20 tiles at zoom 10 take 200 pixels, so the offset is 60 and the view
    // 200. At 100 tiles and zoom 5 the picture takes 500, so the offset is 0 and the view the full
    // 320.
    int offset() const { return max_int(round_int((screen - tiles * zoom) / 2.0), 0); }
    int view() const { return screen - 2 * offset(); }
    int picture_on_screen() const { return offset() - scroll; }
    int cursor_on_screen() const { return picture_on_screen() + cursor * zoom; }

    // The furthest scroll is what the view cannot hold: a picture of 500 pixels in a view of 320
    // scrolls from 0 to 180.
    void scroll_to(int pixel) { scroll = clamp_int(pixel, 0, max_int(tiles * zoom - view(), 0)); }

    // Keeps the cursor's tile where the new map has it, else takes the nearest: tile 50 becomes 29
    // on a map of 30. The size and zoom must be stored first, since `view` is worked out from
    // them.
    void fit_map(int new_tiles, int new_zoom) {
        tiles = new_tiles;
        zoom = new_zoom;
        cursor = clamp_int(cursor, 0, tiles - 1);
        scroll_to(cursor * zoom - view() / 2);
    }

    // Scrolls no more than the margin demands. With a view of 320, zoom 5 and margin 40, a cursor
    // on tile 60 is at pixel 300, so the scroll must lie between 20 and 260, and 0 becomes 20.
    // `scroll_to` has the last word, so the margin shrinks at the map's edges.
    void move_cursor(int distance, int margin) {
        cursor = clamp_int(cursor + distance, 0, tiles - 1);
        scroll_to(clamp_int(scroll, cursor * zoom + margin - view(), cursor * zoom - margin));
    }
};

class TeleportScreen {
public:
    TeleportScreen() { load_preview(); }

    ScreenStep handle_input() {
        // Each change of map number sets the count back to its start, so the load waits for a
        // pause in the changes. The count also runs on while a position is being picked.
        if (reload_countdown_ > 0 && --reload_countdown_ == 0) load_preview();
        return picking_position_ ? handle_position_keys() : handle_menu_keys();
    }

    void draw() const {
        edgeboxstyle(x_.offset() - 2, y_.offset() - 2, x_.view() + 4, y_.view() + 4, 0, drawing_page);
        draw_sprite_frame(picture_, {}, x_.picture_on_screen(), y_.picture_on_screen(), 1,
                          Transparency::Opaque, drawing_page);
        fill_rect(x_.cursor_on_screen(), y_.cursor_on_screen(), x_.zoom, y_.zoom,
                  screen_blink() ? ui_colors[Ui::Selected] : 0, drawing_page);

        const std::array lines{map_caption_,
                               fmt::format("{} X = {} Y = {}", position_label_, x_.cursor, y_.cursor)};
        draw_string_list(lines, menu_, 0, 182, drawing_page, ListText::Outlined,
                         picking_position_ ? ListCursor::Hidden : ListCursor::Shown);
    }

    bool confirmed() const { return confirmed_; }
    int map() const { return map_; }
    MapPoint tile() const { return {x_.cursor, y_.cursor}; }

private:
    std::string map_caption(std::string_view label) const {
        return fmt::format("{} {} {}", label, map_, map_name(map_));
    }

    // Another map gets tiles and tilesets of its own, so that looking at it leaves the game as it was.
    void load_preview() {
        // The current map is shown from the tiles and tilesets the game already holds.
        if (map_ == current_map.map) return show_map(tilemap, layer_tilesets);
        LayerTilesets tilesets;
        load_map_tilesets(tilesets, load_map_general_record(map_));
        show_map(load_tile_map(map_lump_path(map_, map_lump::tiles), map_layer_count), tilesets);
    }

    void show_map(const TileMapArray& tiles, const LayerTilesets& tilesets) {
        // The smaller quotient lets both sides fit. On a page of 320 by 200, a map of 100 by 50
        // tiles gives 3 and 4, so 3, which is then raised to 5 and makes the picture scroll.
        const int fitting_zoom = min_int(page_width / tiles.width, page_height / tiles.height);
        Minimap minimap = build_minimap(tiles, tilesets, clamp_int(fitting_zoom, smallest_zoom, tile_size));
        picture_ = std::move(minimap.picture);
        x_.fit_map(tiles.width, minimap.zoom);
        y_.fit_map(tiles.height, minimap.zoom);
    }

    ScreenStep handle_menu_keys() {
        move_menu_state_cursor(menu_);
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        const int last_map = max_int(record_count(Gen::LastMap) - 1, 0);
        if (menu_.cursor == map_line && edit_int_by_keys(map_, 0, last_map, Key::Right, Key::Left)) {
            reload_countdown_ = reload_delay_frames;
            map_caption_ = map_caption("Map");
        }
        // Works on either line, so the map number can be left as it is.
        if (enter_or_space_pressed()) picking_position_ = true;
        return ScreenStep::Stay;
    }

    ScreenStep handle_position_keys() {
        if (control_pressed(Control::Use)) {
            // The cursor may still lie on the map before, and outside this one.
            if (reload_countdown_ > 0) load_preview();
            confirmed_ = true;
            return ScreenStep::Leave;
        }
        if (control_pressed(Control::Menu)) picking_position_ = false;

        const bool shift = shift_down();
        x_.move_cursor(pressed_left_or_right() * (shift ? long_stride.x : 1), cursor_margin.x);
        y_.move_cursor(pressed_up_or_down() * (shift ? long_stride.y : 1), cursor_margin.y);
        position_label_ = "Position";
        return ScreenStep::Stay;
    }

    int map_ = current_map.map;
    PreviewAxis x_{.screen = page_width, .cursor = leader_tile().x};
    PreviewAxis y_{.screen = page_height, .cursor = leader_tile().y};
    SpriteFrame picture_;
    int reload_countdown_ = 0;

    MenuCursor menu_{.last = position_line, .page_size = position_line};
    // Reads `map_` through `map_caption`, so `map_` must stay declared above it.
    std::string map_caption_ = map_caption("Teleport to map...");
    std::string_view position_label_ = "Teleport to position...";
    bool picking_position_ = false;
    bool confirmed_ = false;
};

}  // namespace

bool teleport_tool() {
    TeleportScreen screen;
    const HeldPage held;
    menu_sound(Gen::AcceptSound);
    run_screen_frames(
        {.backdrop = held, .counts_play_time = false}, [&] { return screen.handle_input(); },
        [&] { screen.draw(); });
    swallow_input();
    if (!screen.confirmed()) return false;

    place_party(corner_of(screen.tile()));
    // The rest of a step would leave a hero between two tiles for good.
    for (int hero = 0; hero < walking_hero_count; ++hero) hero_walker(hero).stop();
    // Stores the chosen map and compares it with the one before. Going from map 3 to map 7 gives
    // true; another tile of map 3 gives false, with the party already moved.
    return std::exchange(current_map.map, screen.map()) != screen.map();
}

}  // namespace mirabolt
