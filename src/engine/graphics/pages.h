// Video pages: the 320x200 pictures that everything is drawn into.
#pragma once

#include "engine/backend/display_types.h"

namespace mirabolt {

// A slot of the page table. The four named ones always exist; three more are lent by `TempPage`.
enum class Page {
    LastTarget = -1,  // for `draw_sprite_frame` only: the page last drawn on
    First = 0,        // First and Second take turns as the visible and the drawing page
    Second = 1,
    Scratch = 2,
    Backdrop = 3,
};

inline Page visible_page = Page::First;
inline Page drawing_page = Page::Second;
inline Page shown_page = Page::First;
inline Page last_target_page = Page::First;

constexpr int last_page_row = page_height - 1;

// As the colour of `clear_page_rows`: the background colour of the interface.
constexpr int background_colour = -1;

// Blanks the four lasting pages and takes back the lent ones.
void reset_pages();

PagePixels& page_pixels(Page page);

// The same, and the page becomes `last_target_page`.
PagePixels& target_page(Page page);

constexpr bool is_on_page(std::int64_t x, std::int64_t y) {
    return x >= 0 && x < page_width && y >= 0 && y < page_height;
}

// When none is left this is a fatal error, and the answer is `Page::First`, which is never freed.
Page alloc_temp_page();
void free_temp_page(Page page);
int temp_pages_in_use();

// A blank page, lent for the life of the handle.
class TempPage {
public:
    TempPage() : page_(alloc_temp_page()) {}
    ~TempPage() { free_temp_page(page_); }
    TempPage(const TempPage&) = delete;
    TempPage& operator=(const TempPage&) = delete;

    operator Page() const { return page_; }

private:
    Page page_;
};

void copy_page_rows(Page source, Page destination, int source_top = 0, int top = 0,
                    int bottom = last_page_row);
void clear_page_rows(Page page, int colour = background_colour, int top = 0, int bottom = last_page_row);

}  // namespace mirabolt
