// The browser's list: drives first, then the way down to the current folder, then what that folder holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/file_kinds.h"
#include "engine/audio/sound_slots.h"
#include "engine/base/file_system.h"

namespace mirabolt {

struct BrowseState {
    BrowseKind kind = BrowseKind::Any;
    std::string mask;
    std::string scratch_folder;

    std::string folder;  // absolute and ending in "/"; empty when it could not be read
    HiddenNames hidden_files = HiddenNames::Skip;

    std::vector<BrowseEntry> entries;  // never empty once built: there is always a drive
    int drive_count = 0;
    int cursor = 0;
    int top = 0;
    std::string about;

    bool show_progress = false;
    int entries_added = 0;
    std::optional<SoundSlot> preview_sound;

    // Counted from 0. The list of games gives one row up to the version bar.
    int last_row() const { return kind == BrowseKind::Games ? 16 : 17; }
    int about_box_y() const { return last_row() * 9 + 31; }
};

// A UTF-8 name with "?" for each character beyond ASCII, which the built-in font would leave blank.
std::string legible_name(std::string_view name);

// Lists the current folder anew, and puts the cursor on its first file.
void rebuild_browse_list(BrowseState& state);

void browse_build_list(const std::string& mask, EntryKind attributes, BrowseState& state);
void browse_progress_tick(BrowseState& state);

// Sets the about line for the entry under the cursor, and previews it if it is a song or a sound.
void browse_entry_info(BrowseState& state);
void stop_previews(BrowseState& state);

}  // namespace mirabolt
