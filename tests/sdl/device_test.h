// The fixture of the tests that run on the real back end.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "sdl/child_process.h"
#include "sdl/virtual_screen.h"

namespace mirabolt {

// Each test runs in an empty folder of its own, which holds `temp_folder`. It starts with no display and
// with a sound device that nobody hears, whatever the machine has.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    ~DeviceTest() override;

    // Empty when the file is missing.
    static std::string text_of(const std::string& path);

    // From now on the sound device is a file.
    static void record_sound();
    static int loudest_sample();

private:
    std::string previous_folder_;
    std::string folder_;
};

}  // namespace mirabolt
