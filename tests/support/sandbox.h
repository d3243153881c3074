// The fixture under all others: each test runs in an empty folder of its own.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/base/bytes.h"

namespace mirabolt {

// The folder is the current one, so the debug log and relative paths land in it. `temp_folder` and
// `program_folder` lie inside it. The back end is fresh and the random generator seeded.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    // An absolute path inside the folder.
    std::string path(std::string_view name) const;

private:
    std::string previous_folder_;
    std::string folder_;
};

// Empty when the file is missing.
Bytes bytes_of(const std::string& path);
std::string text_of(const std::string& path);
void write_text(const std::string& path, std::string_view text);

std::string debug_log_text();
testing::AssertionResult logged(std::string_view text);

}  // namespace mirabolt
