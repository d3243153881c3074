/*
 * Lets the player walk through folders and pick a file. browse_files opens the starting folder and
 * hands its BrowseState to run_browser, which on each tick reads the keys, draws and flips until
 * handle_input gives an answer: the path of a file, or an empty string for Esc. Moving to another
 * folder goes through open_folder, which rebuilds the list and the cursor along with the path. On
 * the way out the previews are stopped and the folder is remembered for the next time.
 */
#include "browser/browser.h"

#include "browser/browse_list.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "engine/input/typing.h"
#include "gamedata/boxes.h"
#include "gamedata/widgets.h"

namespace mirabolt {
namespace {

// In characters, both for the cut of the folder line and for the width of the coloured bars.
constexpr int line_length = 38;

void open_folder(BrowseState& state, std::string folder) {
    state.folder = std::move(folder);
    rebuild_browse_list(state);
}

void open_drive(BrowseState& state, const std::string& root) {
    const int y = state.about_box_y();
    fill_rect(5, y + 1, 310, 12, ui_colors[ui_box_fill(0)], visible_page);
    print_text_outlined("Reading...", 8, y + 3, ui_colors[Ui::Text], visible_page);
    // Shown at once on the visible page, because looking for media may take a while and the
    // regular drawing comes only afterwards.
    show_page(visible_page);
    if (drive_has_media(root)) {
        open_folder(state, root);
    } else {
        // The list and the folder stay as they were.
        state.about = "No media";
    }
}

void open_level_under_cursor(BrowseState& state) {
    std::string folder;
    // With the rows "/", "home/" and "games/" and the cursor on "home/", this gives "/home/". On
    // the root it gives the root alone.
    for (int i = state.drive_count; i <= state.cursor; ++i) folder += state.entries[i].file_name;
    open_folder(state, folder);
}

void open_parent_folder(BrowseState& state) {
    // The inner call takes off the closing slash and the outer one the last name: "/home/games/"
    // becomes "/home/games", then "/home", and gets its slash back. Without a folder there is no
    // parent to go to.
    if (!state.folder.empty()) open_folder(state, path_directory(path_directory(state.folder)) + "/");
}

// Gives the path when the entry is a file.
std::optional<std::string> use_entry(BrowseState& state) {
    // A copy, because opening a folder clears and refills state.entries.
    const BrowseEntry entry = state.entries[state.cursor];
    switch (entry.type) {
    case EntryType::File: return state.folder + entry.file_name;
    case EntryType::Drive: open_drive(state, entry.file_name); break;
    case EntryType::Root:
    case EntryType::FolderLevel: open_level_under_cursor(state); break;
    case EntryType::Subfolder: open_folder(state, state.folder + entry.file_name + "/"); break;
    case EntryType::InvalidFile: break;
    }
    return std::nullopt;
}

void jump_to_initial(BrowseState& state, char initial) {
    // Starts below the cursor and wraps around, leaving out the current row. With 10 rows and the
    // cursor on 8 it tries 9, 0, 1 and so on up to 7, so repeated presses step through all the
    // matches.
    for (int step = 1; step < size_of(state.entries); ++step) {
        const int index = (state.cursor + step) % size_of(state.entries);
        const BrowseEntry& entry = state.entries[index];
        const bool named = entry.type == EntryType::FolderLevel || entry.type == EntryType::Subfolder ||
                           entry.type == EntryType::File;
        // The caption is put in lower case but `initial` is not, so a letter has to come in lower
        // case to match.
        if (!named || !to_lower(entry.caption).starts_with(initial)) continue;
        state.cursor = index;
        // Scrolls only if the row is out of view: from top 0, with a last row of 17, index 30
        // moves top to 13, while index 5 leaves it at 0.
        state.top = clamp_int(state.top, index - state.last_row(), index);
        browse_entry_info(state);
        return;
    }
}

void toggle_hidden_files(BrowseState& state) {
    state.hidden_files = state.hidden_files == HiddenNames::Skip ? HiddenNames::List : HiddenNames::Skip;
    rebuild_browse_list(state);
}

// Gives the answer once there is one.
std::optional<std::string> handle_input(BrowseState& state) {
    // An empty string is an answer and closes the browser; nullopt keeps it open.
    if (key_pressed(Key::Esc)) return "";
    if (move_list_cursor(state.cursor, state.top, 0, size_of(state.entries) - 1, state.last_row())) {
        browse_entry_info(state);
    }
    if (enter_or_space_pressed()) {
        if (std::optional<std::string> path = use_entry(state)) return path;
    }
    // With Ctrl held, letters are commands, so Ctrl+H does not also jump to an entry beginning
    // with "h".
    if (key_down(Key::Ctrl)) {
        if (key_pressed(Key::H)) toggle_hidden_files(state);
    } else if (const std::optional<char> initial = typed_character(false)) {
        jump_to_initial(state, *initial);
    }
    if (key_pressed(Key::F5)) rebuild_browse_list(state);
    if (key_pressed(Key::Backspace)) open_parent_folder(state);
    return std::nullopt;
}

struct EntryColours {
    Ui text;
    Ui bar;
};

EntryColours colours_of(EntryType type) {
    const Ui folder_colour = ui_box_edge(0);
    switch (type) {
    case EntryType::Drive: return {Ui::Entry, Ui::Highlight};
    case EntryType::Root:
    case EntryType::FolderLevel: return {folder_colour, Ui::Disabled};
    case EntryType::Subfolder: return {folder_colour, Ui::Background};
    case EntryType::InvalidFile: return {Ui::Disabled, Ui::Background};
    case EntryType::File: break;
    }
    return {Ui::Entry, Ui::Background};
}

void draw_entry(const BrowseEntry& entry, int y) {
    const EntryColours colours = colours_of(entry.type);
    std::string text = entry.caption;
    // Pads the text so that its bar spans the line. The max keeps resize from cutting a longer
    // caption.
    if (colours.bar != Ui::Background) text.resize(max_int(size_of(text), line_length), ' ');
    set_text_colours(ui_colors[colours.text], ui_colors[colours.bar]);
    print_text(text, 10, y, drawing_page);
}

void draw_boxed_line(std::string_view text, int y) {
    edgeboxstyle(4, y, 312, 14, 0, drawing_page);
    print_text_outlined(text, 8, y + 3, ui_colors[Ui::Text], drawing_page);
}

void draw(const BrowseState& state) {
    // Of a path too long for its box, the end says the most.
    const std::string folder = legible_name(state.folder);
    // A path of 50 characters is shown from character 12 on; one of up to 38 is shown whole.
    draw_boxed_line(folder.substr(max_int(size_of(folder) - line_length, 0)), 3);
    draw_boxed_line(state.about, state.about_box_y());
    if (state.kind == BrowseKind::Games) {
        fill_rect(0, 190, page_width, 10, ui_colors[Ui::Disabled], drawing_page);
        print_text_outlined("MIRABOLT wip 20090625 backend/sdl", 8, 190, ui_colors[Ui::Entry], drawing_page);
    }

    // Rows are 9 apart. With a last row of 17 the bottom one is at y 173 and the about box at 184;
    // the list of games ends a row earlier, which puts the box at 175 and leaves room for the bar
    // at 190.
    const auto row_y = [&](int index) { return 20 + (index - state.top) * 9; };
    set_text_colours(ui_colors[Ui::Text], 0);
    print_text(">", 0, row_y(state.cursor), drawing_page);
    const int last = min_int(state.top + state.last_row(), size_of(state.entries) - 1);
    for (int i = state.top; i <= last; ++i) draw_entry(state.entries[i], row_y(i));
}

std::string run_browser(BrowseState& state, int fade_in_count) {
    // Keys pressed before the browser opened should not count as input to it. The latch after the
    // fade does the same for keys pressed meanwhile.
    latch_keys();
    for (;; --fade_in_count) {
        setwait(default_tick_ms);
        latch_keys();
        if (std::optional<std::string> answer = handle_input(state)) return *answer;
        clear_page_rows(drawing_page);
        draw(state);
        flip_pages();
        // The count drops by one each pass, so the fade comes after that many pages have been
        // flipped. A count that starts at 0 or less never reaches 1, and there is no fade.
        if (fade_in_count == 1) {
            fade_in_screen();
            latch_keys();
        }
        dowait();
    }
}

}  // namespace

std::string browse_files(BrowseKind kind, std::string& start_folder, const std::string& mask,
                         const std::string& scratch_folder, int fade_in_count) {
    // A reference, so the last line but one updates either the caller's folder or, if that was
    // empty, the shared browse_folder.
    std::string& remembered = start_folder.empty() ? browse_folder : start_folder;
    const std::string folder =
        remembered.starts_with('/') ? remembered : path_join(current_folder(), remembered);
    // The first page is to be faded in, so the palette is cleared before anything is drawn.
    if (fade_in_count == 1) set_display_palette({});

    BrowseState state{kind, mask, scratch_folder};
    // Joining with an empty name gives the folder its closing slash, which the rest of the browser
    // counts on.
    open_folder(state, path_join(folder, ""));
    // Switched on only after the first listing, when the browser has not yet drawn the box that
    // the progress marks go into.
    state.show_progress = true;
    std::string answer = run_browser(state, fade_in_count);

    stop_previews(state);
    // Done after Esc as well. If the last folder could not be read, this stores an empty string.
    remembered = state.folder;
    return answer;
}

}  // namespace mirabolt
