// The families of commands. Each is listed in dispatch.cpp, and defined in the file of its name or in
// that of the family which it shares a line with.
#pragma once

#include "commands/call.h"

namespace mirabolt {

extern const CommandTable event_commands;
extern const CommandTable tile_commands;
extern const CommandTable screen_commands, hero_screen_commands;
extern const CommandTable menu_commands;
extern const CommandTable menu_item_commands;

extern const CommandTable party_commands, party_query_commands;
extern const CommandTable hero_stat_commands;
extern const CommandTable spell_commands, casting_commands;
extern const CommandTable equipment_commands, equipment_query_commands;
extern const CommandTable item_commands;
extern const CommandTable formation_commands;

extern const CommandTable variable_commands;
extern const CommandTable time_commands;
extern const CommandTable waiting_commands;
extern const CommandTable string_commands;
extern const CommandTable sprite_commands;
extern const CommandTable slice_commands;
extern const CommandTable rect_and_text_commands;
extern const CommandTable sound_commands;
extern const CommandTable palette_commands;
extern const CommandTable input_commands;
extern const CommandTable walkabout_commands;
extern const CommandTable npc_instance_commands;
extern const CommandTable camera_commands;
extern const CommandTable general_data_commands;

}  // namespace mirabolt
