/*
 * Gives each test an empty folder as its current directory and an environment without a display,
 * and takes the folder away afterwards. Programs that a test starts inherit both, so relative
 * names such as heard.raw mean the same file on either side.
 */
#include "sdl/device_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/file.h"
#include "engine/base/records.h"
#include "engine/base/run_folders.h"

namespace mirabolt {

namespace fs = std::filesystem;

namespace {

// Asked once: the tests point TEMP elsewhere.
const fs::path system_temp_folder = fs::temp_directory_path();

}  // namespace

DeviceTest::DeviceTest()
    : previous_folder_(fs::current_path()), folder_(system_temp_folder / "mirabolt-test-XXXXXX") {
    // mkdtemp overwrites the X's in place, so folder_ is a real name only from here on.
    if (::mkdtemp(folder_.data()) == nullptr) throw std::runtime_error("cannot create " + folder_);
    fs::current_path(folder_);
    temp_folder = folder_ + "/temp/";
    fs::create_directory(temp_folder);
    ::setenv("TEMP", temp_folder.c_str(), 1);

    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        ::unsetenv(name);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Or SDL drops a click that it takes in the same moment as the new window's focus.
    ::setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", 1);
}

DeviceTest::~DeviceTest() {
    std::error_code error;
    // Leaves the folder before removing it. The error codes keep a failure from throwing out of
    // the destructor.
    fs::current_path(previous_folder_, error);
    fs::remove_all(folder_, error);
}

void DeviceTest::record_sound() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "heard.raw", 1);
}

int DeviceTest::loudest_sample() {
    int loudest = 0;
    // A missing file counts as silence, so a test can poll before the device has written anything.
    for (const int sample : words_from_bytes(read_file("heard.raw").value_or(Bytes()))) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

std::string DeviceTest::text_of(const std::string& path) {
    return std::string(as_text(read_file(path).value_or(Bytes())));
}

}  // namespace mirabolt
