// What the parts of a game in play ask of the tick loop, and the loop's own switches.
#pragma once

#include <optional>
#include <string>

namespace mirabolt {

// The party is defeated.
inline bool game_over = false;

enum class QuitRequest { None, Quit, FromLoadMenu };
inline QuitRequest quit_flag = QuitRequest::None;

// Set by whoever fades out: 1 fades in after this frame, 2 after the next, and so on. 0 is none.
inline int fade_in_pending = 0;

// Queued by scripts, and served in this order once they have had their turn.
inline std::optional<int> pending_textbox;
inline std::optional<int> pending_door;
inline std::optional<int> pending_battle;  // a formation
inline bool pending_teleport = false;
inline std::optional<int> pending_npc_use;  // an NPC instance

// Served later in the same tick.
inline std::optional<int> pending_load_slot;

// The leader counts as having just arrived on its tile, though it has not moved.
inline bool force_step_check = false;

// The next frame is filled with the map's harm colour.
inline bool harm_flash_pending = false;

inline std::optional<int> last_formation;

// Drawn in the bottom left corner of every frame.
inline std::string speed_text;

inline bool tag_debug_overlay = false;
inline bool npc_debug_overlay = false;
inline bool walk_through_walls = false;

// All of the above as at the start of a game.
void reset_play_state();

}  // namespace mirabolt
