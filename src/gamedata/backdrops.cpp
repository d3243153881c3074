/*
 * Loads a numbered picture from the "mxs" lump into a page, and clears the rows of four pages in
 * turn.
 */
#include "gamedata/backdrops.h"

#include "engine/graphics/screen_records.h"
#include "gamedata/lumps.h"

namespace mirabolt {

void load_backdrop(int number, Page page) {
    loadpage(game_lump_path("mxs"), number, page);
}

void clear_lasting_pages() {
    for (const Page page : {Page::First, Page::Second, Page::Scratch, Page::Backdrop}) clear_page_rows(page);
}

}  // namespace mirabolt
