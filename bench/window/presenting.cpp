// Showing pages in a real window of the default size. The time is the program's, not the X server's.

#include "engine/backend/gfx.h"
#include "page_copies.h"

namespace mirabolt {
namespace {

void presenting(benchmark::State& state, int change) {
    if (!gfx_open()) return state.SkipWithError("there is no display");
    PagePixels page{};
    for (int i = 0; i < page_size; ++i) page[i] = i * 7;
    measure_in_page_copies(state, [&] {
        page.back() += change;
        gfx_showpage(page);
    });
    gfx_close();
}
BENCHMARK_CAPTURE(presenting, a_new_picture, 1)->Iterations(1000);
BENCHMARK_CAPTURE(presenting, the_same_picture, 0);

}  // namespace
}  // namespace mirabolt
