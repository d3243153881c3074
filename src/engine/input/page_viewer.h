// A debugging aid: shows a page that is normally out of sight, and lets a key paint over it.
#pragma once

#include "engine/graphics/pages.h"

namespace mirabolt {

void debug_page_viewer(Page page);

}  // namespace mirabolt
