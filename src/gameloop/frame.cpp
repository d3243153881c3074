/*
 * Draws one frame onto the drawing page from back to front, so each step may cover those before
 * it. display_all begins with the backdrop or the map scene and ends with the debug overlays.
 * Drawing also moves state on: tile animations step, the map name's time runs down and a pending
 * harm flash is used up. A second call in the same tick would therefore advance them twice.
 */
#include "gameloop/frame.h"

#include <utility>

#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/widgets.h"
#include "gameloop/debug_overlays.h"
#include "menus/menu_drawing.h"
#include "script/debugger.h"
#include "script/strings.h"
#include "slices/slice_layout.h"
#include "slices/slice_tree.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/play_state.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

void draw_layer(int layer, TileFilter filter = TileFilter::All) {
    if (!gmap.draws_layer(layer)) return;
    // Layer 0 is opaque, and the layers above it are masked so that it shows through.
    map_draw(camera_x, camera_y, layer, filter, tileset_view(layer_tilesets[layer]), drawing_page,
             layer == 0 ? Transparency::Opaque : Transparency::Masked);
}

// Whichever group is drawn last lies on top where walkabouts overlap.
void draw_walkabouts() {
    if (gmap.draws_npcs_over_heroes()) {
        cathero();
        draw_npc_walkabouts();
    } else {
        draw_npc_walkabouts();
        cathero();
    }
}

void draw_map_scene() {
    // Normally layer 0 is drawn in two passes, its overhead tiles coming after layer 2 so that
    // they cover the walkabouts. With the overlay suspended, the whole layer goes beneath them in
    // one pass.
    const bool has_overhead_pass = !is_suspended(Suspend::Overlay);
    attach_current_map();
    draw_layer(0, has_overhead_pass ? TileFilter::GroundOnly : TileFilter::All);
    draw_layer(1);
    draw_walkabouts();
    draw_layer(2);
    if (has_overhead_pass) draw_layer(0, TileFilter::OverheadOnly);

    // The script layer is drawn twice, the second time as part of the root; so it shows even if that is
    // hidden.
    DrawSlice(ScriptLayerSlice, drawing_page);
    DrawSlice(RootSlice, drawing_page);

    // Stepped after the drawing, so a change is first seen in the next frame. Behind a backdrop
    // the animations stand still.
    step_tile_anims(layer_tilesets, [](int condition) { return check_tag_condition(condition, false); });
    // Reading the flag clears it, so the flash fills a single frame. Under a backdrop it stays
    // pending until the map is drawn again.
    if (std::exchange(harm_flash_pending, false)) {
        fill_rect(0, 0, page_width, page_height, gmap[Gmap::HarmFlashColour], drawing_page);
    }
}

// A script that shortens the map's time for the name takes the name away at once.
void draw_map_name() {
    int& ticks_left = current_map.name_ticks_left;
    // Time that has run out fails this test too, and a NameTicks of 0 allows no name at all.
    if (!in_range(ticks_left, 1, gmap[Gmap::NameTicks])) {
        ticks_left = 0;
        return;
    }
    // Counted before drawing: a name that starts with 3 ticks is drawn in three frames.
    --ticks_left;
    const std::string& name = current_map.name;
    print_text_outlined(name, centered_text_x(name, page_width / 2), 180, ui_colors[Ui::Text], drawing_page);
}

void draw_debug_overlays() {
    // The overlays have separate switches and can be on together; the debugger's is then drawn
    // over the others.
    if (npc_debug_overlay) npc_id_overlay_draw();
    if (tag_debug_overlay) tag_debug_overlay_draw();
    if (debugger_mode != DebuggerMode::Off) script_debug_screen(DebugScreen::Overlay);
}

}  // namespace

void display_all() {
    if (backdrop_shown()) {
        copy_page_rows(Page::Backdrop, drawing_page);
    } else {
        draw_map_scene();
    }
    if (textbox_state.showing) draw_textbox();
    draw_map_name();
    draw_open_menus(drawing_page);
    print_text_outlined(speed_text, 0, 190, ui_colors[Ui::Text], drawing_page);
    draw_script_strings();
    draw_debug_overlays();
}

}  // namespace mirabolt
