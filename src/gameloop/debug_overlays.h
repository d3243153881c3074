// Looking inside a game in play: its tags, and the numbers of its NPCs.
#pragma once

namespace mirabolt {

// Five tags around a cursor, onto the drawing page. Plus and minus move the cursor, which stays where it is
// between uses; with Ctrl they turn its tag on and off.
void tag_debug_overlay_draw();

// Over each NPC on the screen, hidden ones too: its definition, and below that its instance from 1.
void npc_id_overlay_draw();

// Logs every NPC's picture and place: for calling from a debugger.
void npc_debug_dump();

}  // namespace mirabolt
