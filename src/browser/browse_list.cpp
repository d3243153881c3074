/*
 * Fills the browser's list for state.folder and keeps the about line and the previews in step with
 * the cursor. A rebuild adds the drives, the root, the levels of the path and then the sorted
 * contents, and finally places the cursor and describes its entry. That order matters to other
 * code: from drive_count on, the file names of the path rows joined together spell the folder. A
 * song or sound started as a preview goes on until stop_previews is called.
 */
#include "browser/browse_list.h"

#include <algorithm>
#include <utility>

#include "engine/base/bytes.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/keyboard.h"

namespace mirabolt {
namespace {

constexpr int entries_per_progress_step = 16;
constexpr int no_effect = -1;

void add_entry(BrowseState& state, BrowseEntry entry) {
    // The caption is only for show. file_name keeps its real bytes, because paths are built from
    // it.
    if (entry.caption.empty()) entry.caption = legible_name(entry.file_name);
    state.entries.push_back(std::move(entry));
    browse_progress_tick(state);
}

void add_drives(BrowseState& state) {
    for (const std::string& root : list_drives()) {
        std::string caption = root;
        if (const std::string label = drive_label(root); !label.empty()) caption += " " + label;
        add_entry(state, {EntryType::Drive, root, caption});
    }
    // Taken before any row of the path is added, as it marks where the path begins.
    state.drive_count = size_of(state.entries);
}

// The path down to somebody's documents says nothing, so it takes a single row.
void add_documents_level(BrowseState& state, const std::string& level) {
    std::string path;
    // The names have to be gathered before the resize drops their rows.
    for (int i = state.drive_count; i < size_of(state.entries); ++i) path += state.entries[i].file_name;
    state.entries.resize(state.drive_count);
    add_entry(state, {EntryType::FolderLevel, path + level, "My Documents/"});
}

void add_folder_levels(BrowseState& state) {
    // The slashes at both ends of the folder yield empty names, which get no row.
    for (const std::string& name : split_string(state.folder, '/')) {
        if (name == "My Documents" || name == "MYDOCU~1") {
            add_documents_level(state, name + "/");
        } else if (!name.empty()) {
            add_entry(state, {EntryType::FolderLevel, name + "/"});
        }
    }
}

void add_subfolders(BrowseState& state) {
    for (const std::string& name : list_folder(state.folder, "*.*", EntryKind::Folder, state.hidden_files)) {
        const std::string extension = to_lower(file_extension(name));
        // A game's folder is left out here because add_folder_contents lists it as a game.
        const bool is_game = state.kind == BrowseKind::Games && extension == "rpgdir";
        if (extension != "tmp" && !is_game) add_entry(state, {EntryType::Subfolder, name});
    }
}

void add_folder_contents(BrowseState& state) {
    const int first = size_of(state.entries);
    add_subfolders(state);
    for (const std::string& mask : masks_of(state.kind, state.mask)) {
        browse_build_list(mask, EntryKind::File, state);
    }
    // Games can be folders as well as files, so they need a second search.
    if (state.kind == BrowseKind::Games) browse_build_list("*.rpgdir", EntryKind::Folder, state);

    // Sorts only what was added since `first`; the drives and the path must keep their order.
    // Entries go by type, in the order of the enum, and then by caption without regard to case.
    std::ranges::stable_sort(
        state.entries.begin() + first, state.entries.end(), {},
        [](const BrowseEntry& entry) { return std::pair(entry.type, to_lower(entry.caption)); });
}

void place_cursor(BrowseState& state) {
    state.cursor = 0;
    for (int i = 0; i < size_of(state.entries); ++i) {
        const EntryType type = state.entries[i].type;
        // Until a file turns up, the cursor follows the path down, so in a folder without files it
        // rests on the deepest level. With neither path nor files it stays on the first drive.
        if (type == EntryType::File || type == EntryType::FolderLevel || type == EntryType::Root) {
            state.cursor = i;
        }
        if (type == EntryType::File) break;
    }
    // Scrolls just far enough: with the cursor at 20 and a last row of 17, top becomes 3 and the
    // cursor is on the bottom row.
    state.top = max_int(state.cursor - state.last_row(), 0);
}

bool is_mp3(const std::string& path) {
    return music_format_of(path) == MusicFormat::Mp3;
}

// Previews the file if it can, and gives its about line.
std::string preview_file(BrowseState& state, const BrowseEntry& entry) {
    const std::string path = state.folder + entry.file_name;
    // The formats are bit flags; this mask takes the MP3 bit out of them.
    constexpr int all_but_mp3 = ~to_int(MusicFormat::Mp3);
    switch (state.kind) {
    case BrowseKind::ZumSongs:
        if (!music_file_valid(path, to_int(MusicFormat::Zum))) {
            return entry.file_name + " is not a valid ZUM file";
        }
        song_play(path);
        break;
    case BrowseKind::Songs:
        if (is_mp3(path)) return mp3_preview_message();
        if (music_file_valid(path, song_formats & all_but_mp3)) song_play(path);
        break;
    case BrowseKind::SoundEffects:
        if (is_mp3(path)) return mp3_preview_message();
        if (music_file_valid(path, sound_effect_formats & all_but_mp3)) {
            // The slot is kept in the state so that stop_previews can stop and free it later.
            state.preview_sound = LoadSound(path, no_effect);
        }
        if (state.preview_sound) sound_play(*state.preview_sound, false);
        break;
    case BrowseKind::Sprites:
    case BrowseKind::Screens:
    case BrowseKind::MasterPalettes: return describe_picture(state.kind, path);
    case BrowseKind::Games:
    case BrowseKind::Any: break;
    }
    return entry.about;
}

}  // namespace

std::string legible_name(std::string_view name) {
    std::string legible;
    bool in_sequence = false;
    for (const int byte : as_bytes(name)) {
        // A lead byte has already given its "?", so the bytes 0x80 to 0xBF after it add nothing:
        // C3 A9 gives one "?", and C3 A9 C3 A9 gives two. Such a byte with no lead before it gets
        // a "?" of its own, and so do control characters.
        const bool continues_character = in_sequence && in_range(byte, 0x80, 0xBF);
        if (!continues_character) legible += in_range(byte, ' ', '~') ? static_cast<char>(byte) : '?';
        in_sequence = byte >= 0x80;
    }
    return legible;
}

void rebuild_browse_list(BrowseState& state) {
    state.entries.clear();
    state.entries_added = 0;
    add_drives(state);

    // A copy, since adding rows can move the vector's storage. The first drive serves as the root
    // of the path.
    const BrowseEntry drive = state.entries.front();
    const bool readable = !state.folder.empty() && drive_has_media(drive.file_name);
    if (readable) {
        add_entry(state, {EntryType::Root, drive.file_name, drive.caption});
        add_folder_levels(state);
        add_folder_contents(state);
    }
    place_cursor(state);
    browse_entry_info(state);
    // Comes after browse_entry_info, which would overwrite the message. The folder is emptied only
    // when it could not be read, and if it was empty already there is no message.
    if (!readable && !std::exchange(state.folder, {}).empty()) state.about = "Disk not readable";
}

void browse_build_list(const std::string& mask, EntryKind attributes, BrowseState& state) {
    for (const std::string& name : list_folder(state.folder, mask, attributes, state.hidden_files)) {
        // A file for which examine_file gives nothing is left out of the list.
        if (std::optional<BrowseEntry> entry =
                examine_file(state.kind, state.folder + name, state.scratch_folder)) {
            add_entry(state, std::move(*entry));
        }
    }
}

void browse_progress_tick(BrowseState& state) {
    // Entries are counted only while progress is shown.
    if (!state.show_progress || ++state.entries_added % entries_per_progress_step != 0) return;
    const int step = state.entries_added / entries_per_progress_step;
    // Goes straight to the visible page, as nothing else is drawn while the list is built. Entry
    // 16 puts the mark at x 6 and entry 32 at x 7; from entry 4928 on it stays at 313.
    fill_rect(5 + min_int(step, 308), state.about_box_y() + 2, 2, 5, ui_colors[ui_box_edge(0)], visible_page);
    show_page(visible_page);
    exit_if_quit_requested();
}

void browse_entry_info(BrowseState& state) {
    // Must come first: a new preview overwrites preview_sound, and the old slot could then no
    // longer be freed.
    stop_previews(state);
    const BrowseEntry& entry = state.entries[state.cursor];
    switch (entry.type) {
    case EntryType::Drive: state.about = "Drive"; break;
    case EntryType::FolderLevel: state.about = "Directory"; break;
    case EntryType::Subfolder: state.about = "Subdirectory"; break;
    case EntryType::Root: state.about = "Root"; break;
    case EntryType::File:
    case EntryType::InvalidFile: state.about = preview_file(state, entry); break;
    }
}

void stop_previews(BrowseState& state) {
    // The song is paused only for the kinds that preview songs; otherwise whatever is playing goes
    // on.
    if (state.kind == BrowseKind::ZumSongs || state.kind == BrowseKind::Songs) song_pause();
    // Emptying the field here makes a second call harmless, since the slot is freed once.
    if (const std::optional<SoundSlot> slot = std::exchange(state.preview_sound, {})) {
        sound_stop(*slot);
        sound_free_slot(*slot);
    }
}

}  // namespace mirabolt
