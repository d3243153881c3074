/*
 * Shows the state of tags and NPCs over a running game. The tag overlay reads its own keys each
 * time it is drawn and keeps its cursor and top row in variables that outlast the call. The NPC
 * overlay and the log both walk the instances and skip those that don't exist, but they number
 * them differently.
 */
#include "gameloop/debug_overlays.h"

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/keyboard.h"
#include "gamedata/names.h"
#include "gamedata/widgets.h"
#include "world/camera.h"
#include "world/npcs.h"
#include "world/tags.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Limits the cursor. The view needs no limit of its own, since top_showing scrolls down only until
// the cursor is on the last row.
constexpr int last_listed_tag = 1999;
constexpr int tag_rows = 5;

int tag_cursor = 0;
int top_tag = 0;

void serve_tag_keys() {
    if (key_down(Key::Ctrl)) {
        if (minus_key_pressed()) set_tag(tag_cursor, false);
        if (plus_key_pressed()) set_tag(tag_cursor, true);
    } else {
        if (minus_key_pressed()) tag_cursor = max_int(tag_cursor - 1, 0);
        if (plus_key_pressed()) tag_cursor = min_int(tag_cursor + 1, last_listed_tag);
    }
    // top_showing counts the row at top + page as visible, so five rows are a page of 4. With the
    // top at 0, moving the cursor to 5 makes the top 1.
    top_tag = top_showing(tag_cursor, top_tag, tag_rows - 1);
}

void draw_tag_line(int tag, int y) {
    // Tags below first_real_tag get a fixed label, and no name is looked up for them.
    const std::string name = tag < first_real_tag ? "Reserved Tag" : tag_name(tag);
    const Ui colour = check_tag_condition(tag, false) ? Ui::Highlight : Ui::Disabled;
    print_text_outlined(int_text_spaced(tag) + "  " + name, 8, y, ui_colors[colour], drawing_page);
    if (tag == tag_cursor) print_text_outlined("->", 0, y, ui_colors[Ui::Text], drawing_page);
}

// Three characters, squeezed to about the width of a walkabout.
void draw_narrow_number(int number, int x, int y, Ui colour) {
    constexpr int longest = 3;
    constexpr int spacing = 7;

    const std::string text = int_text_plain(number);
    set_text_colours(ui_colors[colour], 0);
    // Cuts off what doesn't fit: 1234 shows as 123. A minus sign uses up one of the three places.
    for (int i = 0; i < min_int(size_of(text), longest); ++i) {
        print_text(text.substr(i, 1), x + i * spacing, y, drawing_page);
    }
}

}  // namespace

void tag_debug_overlay_draw() {
    // Keys come first, so that a moved cursor or a changed tag shows in this same frame. It also
    // means that they work only while the overlay is drawn.
    serve_tag_keys();
    // The height of 50 is tag_rows times the 10 pixels of a row, and has to change with them.
    fill_rect_dithered(0, 0, 208, 50, ui_colors[Ui::Outline], drawing_page);
    for (int row = 0; row < tag_rows; ++row) draw_tag_line(top_tag + row, 10 * row);
}

void npc_id_overlay_draw() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        const NPCInstance& npc = npcl[instance];
        if (!npc.exists()) continue;
        const std::optional<MapPoint> at = walkabout_drawn_at({npc.x, npc.y});
        // An NPC without a drawing position gets no numbers.
        if (!at) continue;
        // The number takes the sign of the id: definition 5 shows as -5 when the id is negative.
        draw_narrow_number(npc.definition() * sign_of(npc.id), at->x, at->y + 4, Ui::Text);
        draw_narrow_number(instance + 1, at->x, at->y + 12, Ui::Description);
    }
}

void npc_debug_dump() {
    debug("NPC types:");
    for (int i = 0; i < npc_definition_count; ++i) {
        debug(" ID {}: pic={} pal={}", i, npc_defs[i].picture, npc_defs[i].palette);
    }

    debug("NPC instances:");
    // Logs instances from 0 and the id as stored, whereas the overlay counts instances from 1 and
    // shows the definition.
    for (int i = 0; i < npc_instance_count; ++i) {
        const NPCInstance& npc = npcl[i];
        if (!npc.exists()) continue;
        const std::optional<MapPoint> at = walkabout_screen_pos({npc.x, npc.y});
        // The screen position is left out for an NPC that has none.
        debug(" {}: ID={} x={} y={}{}", i, npc.id, npc.x, npc.y,
              at ? fmt::format(" screenx={} screeny={}", at->x, at->y) : "");
    }
}

}  // namespace mirabolt
