// Whole-page pictures: the game's backdrops, and blanking the pages that they pass through.
#pragma once

#include "engine/graphics/pages.h"

namespace mirabolt {

// One that the game lacks is logged and blanks the page.
void load_backdrop(int number, Page page);

// The four pages that are not lent.
void clear_lasting_pages();

}  // namespace mirabolt
