/*
 * Opens, draws and closes the text box, with textbox_state as the shared record of what is on
 * screen. show_textbox follows the "instead" boxes to the one that applies, then either starts a
 * script in its place or performs the box's effects and fills the state. From then on each
 * draw_textbox call reveals one more line. The choice cursor starts to move only when the last
 * line has been revealed, and close_text_box clears the state again.
 */
#include "world/text_box.h"

#include <set>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/heroes.h"
#include "gamedata/sprite_types.h"
#include "gamedata/widgets.h"
#include "script/instances.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/embed_codes.h"
#include "world/party.h"
#include "world/songs.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

constexpr int last_line = text_box_line_count - 1;
constexpr int first_sounded_line = 2;
constexpr int line_spacing = 10;
constexpr int position_unit = 4;  // of the box's vertical position and its shrink

bool textbox_blink = false;

// Showing.

struct NumberedBox {
    int number = 0;
    TextBox box;
};

// The last box of the chain of "instead" boxes. Its own "instead", if that holds, may still be a script.
NumberedBox follow_instead_boxes(int number) {
    std::set<int> visited;
    for (;;) {
        TextBox box = LoadTextBox(number);
        const int next = box.instead.target.text_box();
        // A condition of 0 counts as not met. A box that names itself is simply shown.
        const bool leads_on = check_tag_condition(box.instead.condition, false) &&
                              !box.instead.target.script() && next != number;
        if (!leads_on) return {number, std::move(box)};

        // The box is noted before the test. If 5 leads to 7 and 7 back to 5, the search stops at 7
        // and shows that box instead of going round forever.
        visited.insert(number);
        if (visited.contains(next)) {
            debug("show_textbox: the \"instead\" of box {} leads back to box {}", number, next);
            return {number, std::move(box)};
        }
        number = next;
    }
}

// The order matters: the tags change first, so the condition of the menu at the end already sees
// them.
void perform_opening_effects(const TextBox& box) {
    if (check_tag_condition(box.set_tags.condition, false)) {
        for (const TagChange tag : box.set_tags.tags) apply_signed_tag(tag);
    }
    if (box.has_choice) menu_sound(Gen::AcceptSound);
    set_text_box_backdrop(box.backdrop);
    if (box.song) {
        // Must come before play_song, which overwrites current_song.
        textbox_state.remembered_song = current_song;
        play_song(*box.song);
    }
    if (check_tag_condition(box.menu.condition, false)) open_menu_hook(box.menu.menu);
}

// Gives nothing for other portrait types, for a slot number outside the party and for an empty
// slot.
std::optional<int> portrayed_hero(const TextBoxPortrait& portrait) {
    if (portrait.type == PortraitType::HeroByRank) return hero_id_by_rank(portrait.number);
    if (portrait.type == PortraitType::HeroByPartySlot && is_index_of(heroes, portrait.number)) {
        return heroes[portrait.number].id;
    }
    return std::nullopt;
}

Sprite load_portrait_picture(int picture, int palette) {
    return picture >= 0 ? load_sprite(SpriteType::Portrait, picture, palette) : Sprite{};
}

// Drawing.

int top_of(const TextBox& box) {
    // A vertical position of 10 puts the top at 44.
    return position_unit * box.vertical_position + 4;
}

void draw_lines(const TextBox& box) {
    if (!box.no_box) {
        edgeboxstyle(4, top_of(box), 312, text_box_height(box), box.box_style, drawing_page,
                     box_fill(!box.opaque));
    }
    const int colour = box.text_colour > 0 ? box.text_colour : ui_colors[Ui::Text];
    // revealed_lines is the index of the last line revealed, not a count, so at 0 the first line
    // is already drawn.
    for (int line = 0; line <= textbox_state.revealed_lines; ++line) {
        print_text_outlined(box.lines[line], 8, top_of(box) + 3 + line * line_spacing, colour, drawing_page);
    }
}

void reveal_next_line() {
    if (textbox_state.revealed_lines >= last_line) return;
    const int line = ++textbox_state.revealed_lines;
    if (line >= first_sounded_line && !trim_blanks(textbox_state.box.lines[line]).empty()) {
        menu_sound(Gen::TextBoxLineSound);
    }
    // From here on the choice cursor can move. The last line itself is drawn with the next call of
    // draw_textbox.
    if (line == last_line) textbox_state.fully_shown = true;
}

void draw_portrait(const TextBox& box) {
    // Without a picture the frame is left out as well, even when the box asks for one.
    if (textbox_state.portrait.set == nullptr) return;
    const int x = 4 + box.portrait.offset.x;
    const int y = top_of(box) + box.portrait.offset.y;
    if (box.portrait.has_box) {
        const SpriteTypeInfo& size = sprite_types[SpriteType::Portrait];
        edgeboxstyle(x, y, size.width, size.height, box.box_style, drawing_page, BoxFill::Translucent);
    }
    draw_sprite(textbox_state.portrait, 0, x, y, drawing_page);
}

void draw_choices(const TextBox& box) {
    constexpr int centre = page_width / 2;
    // Under the box, or at the top of the screen when there is no room there.
    const int under_box = position_unit * (box.vertical_position - box.shrink) + 100;
    // With no shrink, a vertical position of 10 gives 140 and stays; 16 gives 164 and moves the
    // choices up to 20.
    const int top = under_box > 160 ? 20 : under_box;
    const int longest = max_int(size_of(box.choices[0].text), size_of(box.choices[1].text));
    // The longer choice sets the width. Centred on top + 12 and 24 high, the box has room for the
    // two texts at top + 2 and top + 12.
    centerbox(centre, top + 12, longest * glyph_size + 10, 24, saturating_add(box.box_style, 1),
              drawing_page);

    for (int i = 0; i < size_of(box.choices); ++i) {
        const std::string& text = box.choices[i].text;
        const bool chosen = i == textbox_state.choice_cursor;
        print_text_outlined(text, centered_text_x(text, centre), top + 2 + i * line_spacing,
                            chosen ? blinking(Ui::Selected, textbox_blink) : ui_colors[Ui::Entry],
                            drawing_page);
    }
}

}  // namespace

void reset_text_box() {
    textbox_state = {};
    textbox_blink = false;
}

bool show_textbox(int number) {
    auto [id, box] = follow_instead_boxes(number);
    // The search stops at a script without regard to its condition, so that is tested here.
    if (const auto script = box.instead.target.script();
        script && check_tag_condition(box.instead.condition, false)) {
        // A box that is still open keeps its backdrop while the script starts.
        if (!textbox_state.showing) set_text_box_backdrop(std::nullopt);
        start_event_script(*script, "instead");
        textbox_state.npc.reset();
        return false;
    }

    // Codes are expanded once, before the effects run and before the box is stored, so drawing
    // works with finished text.
    for (std::string& line : box.lines) line = expand_embed_codes(line, text_box_line_length);
    textbox_state.id = id;
    textbox_state.box = box;
    textbox_state.choice_cursor = 0;
    perform_opening_effects(box);
    textbox_state.portrait = load_textbox_portrait(box.portrait);
    textbox_state.showing = true;
    textbox_state.fully_shown = false;
    textbox_state.revealed_lines = 0;
    return true;
}

void close_text_box() {
    // A box without a backdrop of its own leaves the current one alone. This has to be asked
    // before ClearTextBox empties the box.
    if (textbox_state.box.backdrop) set_text_box_backdrop(std::nullopt);
    textbox_state.portrait = {};
    textbox_state.showing = false;
    textbox_state.fully_shown = false;
    textbox_state.npc.reset();
    textbox_state.id.reset();
    ClearTextBox(textbox_state.box);
}

void set_text_box_backdrop(std::optional<int> backdrop) {
    // Kept in the general data, and so saved and restored with the game.
    gen[Gen::TextBoxBackdrop] = to_plus_one(backdrop);
    load_backdrop_page();
}

Sprite load_textbox_portrait(const TextBoxPortrait& portrait) {
    if (portrait.type == PortraitType::Picture)
        return load_portrait_picture(portrait.number, portrait.palette);
    const std::optional<int> hero = portrayed_hero(portrait);
    if (!hero) return {};
    // A hero's portrait comes from the definition, not from the party slot.
    const HeroDef definition = load_hero_def(*hero);
    return load_portrait_picture(definition.portrait_picture, definition.portrait_palette);
}

void move_choice_cursor() {
    if (!textbox_state.fully_shown || !textbox_state.box.has_choice) return;
    const auto move = [](Control control, int choice) {
        // Pressing towards the choice already made stays silent. With both keys pressed, Down is
        // handled last and wins.
        if (!control_pressed(control) || textbox_state.choice_cursor == choice) return;
        textbox_state.choice_cursor = choice;
        menu_sound(Gen::CursorSound);
    };
    move(Control::Up, 0);
    move(Control::Down, 1);
}

void draw_textbox() {
    const TextBox& box = textbox_state.box;
    textbox_blink = !textbox_blink;
    draw_lines(box);
    reveal_next_line();
    draw_portrait(box);
    if (box.has_choice) draw_choices(box);
}

}  // namespace mirabolt
