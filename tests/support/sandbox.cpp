/*
 * Gives each test a fresh folder, makes it the current one, and undoes both when the test ends.
 * The log helpers read the debug log by its relative name, so they depend on the current folder
 * staying the same.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/run_folders.h"
#include "support/scripted_backend.h"

namespace mirabolt {

namespace fs = std::filesystem;

namespace {

// Asked once: the tests point TEMP elsewhere.
const fs::path system_temp_folder = fs::temp_directory_path();

}  // namespace

SandboxTest::SandboxTest()
    : previous_folder_(fs::current_path()), folder_(system_temp_folder / "mirabolt-test-XXXXXX") {
    // The call replaces the X's in place, so `folder_` holds the real name from here on.
    if (::mkdtemp(folder_.data()) == nullptr) throw std::runtime_error("cannot create " + folder_);
    fs::current_path(folder_);
    temp_folder = path("temp/");
    program_folder = path("program");
    fs::create_directory(temp_folder);
    fs::create_directory(program_folder);
    ::setenv("TEMP", temp_folder.c_str(), 1);

    backend.reset();
    // Comes after the reset, which puts the seed back to 1, so every test starts from the same
    // random numbers.
    seed_random(backend.seed);
}

SandboxTest::~SandboxTest() {
    // The log is closed and the folder left before it is removed. Errors go into `error`, because
    // a destructor must not throw.
    close_debug_log();
    std::error_code error;
    fs::current_path(previous_folder_, error);
    fs::remove_all(folder_, error);
}

std::string SandboxTest::path(std::string_view name) const {
    return path_join(folder_, name);
}

Bytes bytes_of(const std::string& path) {
    return read_file(path).value_or(Bytes());
}

std::string text_of(const std::string& path) {
    return std::string(as_text(bytes_of(path)));
}

void write_text(const std::string& path, std::string_view text) {
    ASSERT_TRUE(write_file(path, as_bytes(text))) << path;
}

std::string debug_log_text() {
    return text_of(debug_log_name);
}

testing::AssertionResult logged(std::string_view text) {
    const std::string log = debug_log_text();
    return testing::AssertionResult(log.find(text) != std::string::npos) << "the log holds:\n" << log;
}

}  // namespace mirabolt
