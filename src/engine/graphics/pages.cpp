/*
 * Holds a fixed table of page buffers and hands out access to them by page number. The first four
 * slots last; the others are lent, blank, and given back. Functions that go through target_page
 * also record the page as the last one drawn on, which is what Page::LastTarget stands for
 * afterwards.
 */
#include "engine/graphics/pages.h"

#include <algorithm>
#include <cstring>

#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "engine/base/numbers.h"
#include "engine/graphics/ui_colors.h"

namespace mirabolt {
namespace {

constexpr int page_slot_count = 7;
constexpr int first_temp_slot = 4;

// Lending allocates nothing, so it cannot fail for want of memory and no page number ever dangles.
struct PageSlot {
    alignas(64) PagePixels pixels{};
    bool lent = false;
};
std::array<PageSlot, page_slot_count> page_slots;

std::uint8_t* row_start(PagePixels& pixels, int row) {
    return &pixels[row * page_width];
}

}  // namespace

void reset_pages() {
    // Lent slots become free as well, so no TempPage should still be alive: its slot could be lent
    // again while the old handle still names it.
    for (PageSlot& slot : page_slots) slot = {};
    shown_page = Page::First;
    last_target_page = Page::First;
}

PagePixels& page_pixels(Page page) {
    return page_slots[to_int(page == Page::LastTarget ? last_target_page : page)].pixels;
}

PagePixels& target_page(Page page) {
    // LastTarget is never stored as the last target, so page_pixels needs to resolve it only once.
    if (page != Page::LastTarget) last_target_page = page;
    return page_pixels(page);
}

Page alloc_temp_page() {
    for (int slot = first_temp_slot; slot < page_slot_count; ++slot) {
        if (page_slots[slot].lent) continue;
        page_slots[slot].pixels.fill(0);
        page_slots[slot].lent = true;
        return static_cast<Page>(slot);
    }
    show_fatal_error("Max number of temp video pages exceeded");
    return Page::First;
}

void free_temp_page(Page page) {
    const int slot = to_int(page);
    // Lasting pages are ignored quietly, among them the Page::First that a failed allocation
    // gives.
    if (!in_range(slot, first_temp_slot, page_slot_count - 1)) return;
    if (!page_slots[slot].lent) debug("Tried to free unallocated page {}", slot);
    page_slots[slot].lent = false;
    // Otherwise LastTarget would lead to a slot that may next be lent to someone else.
    if (last_target_page == page) last_target_page = Page::First;
}

int temp_pages_in_use() {
    return static_cast<int>(std::ranges::count(page_slots, true, &PageSlot::lent));
}

void copy_page_rows(Page source, Page destination, int source_top, int top, int bottom) {
    source_top = clamp_int(source_top, 0, last_page_row);
    top = clamp_int(top, 0, last_page_row);
    // Cut so that neither page is overrun: from source row 150 to rows 0 to 199, only 50 rows are
    // copied. A bottom above the top copies nothing.
    const std::size_t rows =
        clamp_int(saturating_sub(bottom, top - 1), 0, page_height - max_int(source_top, top));
    // The two pages may be the same one with overlapping rows, which memcpy does not allow.
    std::memmove(row_start(page_pixels(destination), top), row_start(page_pixels(source), source_top),
                 rows * page_width);
}

void clear_page_rows(Page page, int colour, int top, int bottom) {
    if (colour == background_colour) colour = ui_colors[Ui::Background];
    top = clamp_int(top, 0, last_page_row);
    // The bottom is held at or below the top, so at least one row is cleared.
    const std::size_t rows = clamp_int(bottom, top, last_page_row) - top + 1;
    std::memset(row_start(target_page(page), top), colour, rows * page_width);
}

}  // namespace mirabolt
