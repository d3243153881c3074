/*
 * Brings the engine up before each test and takes it down afterwards in roughly the reverse order.
 * A failed test that has shown a page first has that picture written as a BMP file named after the
 * test.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/graphics/bmp.h"
#include "engine/graphics/sprites.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/frame_timer.h"
#include "engine/video.h"

namespace mirabolt {
namespace {

// Read while the program starts, before a test can change the current folder, so failure pictures
// do not end up in a folder that a test is using.
const std::string starting_folder = current_folder();

}  // namespace

EngineTest::EngineTest() {
    engine_caches_create();
    video_init();
    music_setup();
    visible_page = Page::First;
    drawing_page = Page::Second;
    tick_ms = default_tick_ms;
    std::iota(ui_colors.begin(), ui_colors.end(), 0);

    FontData font{};
    copy_default_font(font);
    set_fonts(font);
}

EngineTest::~EngineTest() {
    save_picture_if_failed();
    music_shutdown();
    video_shutdown();
    engine_caches_destroy();
}

void save_shown_picture(const std::string& path) {
    const Bytes image(backend.picture.begin(), backend.picture.end());
    write_bmp8(path, {page_width, page_height, image}, backend.palette);
}

void save_picture_if_failed() {
    if (!testing::Test::HasFailure() || backend.pages_shown == 0) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("failed-") + test.test_suite_name() + "." + test.name() + ".bmp";
    // Parameterized tests have slashes in their names, which would be taken as folders in the
    // path.
    std::ranges::replace(name, '/', '-');
    save_shown_picture(path_join(starting_folder, name));
}

}  // namespace mirabolt
