// Files of whole pages, stored in four planes: backdrops and tilesets.
#pragma once

#include <string>

#include "engine/graphics/pages.h"

namespace mirabolt {

// A record that the file does not hold is logged and blanks the page.
void loadpage(const std::string& path, int record, Page page);
void save_screen_record(const std::string& path, int record, Page page);

}  // namespace mirabolt
