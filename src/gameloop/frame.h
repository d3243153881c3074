// The picture of one tick.
#pragma once

namespace mirabolt {

// Draws everything onto the drawing page. Tile animations, the text box's lines and the map's name also
// move on by one frame.
void display_all();

}  // namespace mirabolt
