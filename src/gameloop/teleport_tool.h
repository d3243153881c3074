// The debug screen that moves the party to any tile of any map.
#pragma once

namespace mirabolt {

// The party is in its place when this returns. True when that is on another map, which the caller enters.
bool teleport_tool();

}  // namespace mirabolt
