// Saved games: the slots of the ".sav" file. Every write is all or nothing; one that fails tells the
// player and gives false.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "world/party.h"

namespace mirabolt {

// Slots count from 0, and every slot argument lies in 0..quick_save_slot.
constexpr int menu_save_slot_count = 4;
constexpr int script_save_slot_count = 32;
constexpr int quick_save_slot = 32;

// Beside `game_source_path`.
std::string save_file_path();

// The slot last chosen in the slot menu.
inline std::optional<int> last_save_slot;

bool store_saved_game(int slot);

// Loads over a state that has been reset: see game_reset.h. A slot that is not loadable only reloads the
// general data, and gives false.
bool load_saved_game(int slot);

// A slot of the previous version still loads, though it does not count as used.
bool save_slot_used(int slot);
bool save_slot_loadable(int slot);

// Among those that the slot menu shows.
int count_used_save_slots();

bool erase_save_slot(int slot);

// Between the script globals and a slot; `first` and `last` are valid globals. What was never saved reads
// as 0.
bool export_saved_globals(int slot, int first, int last);
void import_saved_globals(int slot, int first, int last);

// What the slot menu shows of a saved game. The numbers are as the file has them: unchecked.
struct SavePreview {
    struct Hero {
        std::string name;
        int level = 0;
        int battle_picture = 0;
        int battle_palette = 0;
    };

    int map = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    std::array<std::optional<Hero>, active_slot_count> heroes;
};

// Nothing when the slot is not used.
std::optional<SavePreview> read_save_preview(int slot);

}  // namespace mirabolt
