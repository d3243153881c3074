// The warning about a game that is too old or too new for this player.
#pragma once

namespace mirabolt {

// Waits for a key if there is anything to say. Play goes on either way.
void check_format_version(int version);

}  // namespace mirabolt
