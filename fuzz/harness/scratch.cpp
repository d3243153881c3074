/*
 * Gives each input a folder of its own, named after the process, and makes it the current one
 * until the destructor goes back and deletes it. Files put there through place() are remembered
 * with their bytes, and the final check compares the whole folder with that record. A failed check
 * aborts the process, which skips the destructor.
 */
#include "harness/scratch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <fnmatch.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "support/scripted_backend.h"

namespace mirabolt::fuzz {

namespace fs = std::filesystem;

namespace {

// The fuzzer reports the signal that a larger file brings.
constexpr rlim_t largest_file = 2 * largest_whole_file;

// In memory where there is such a folder: the player waits for the disk whenever it replaces a file.
const fs::path scratch_root = dir_exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
const std::string starting_folder = current_folder();

}  // namespace

void require(bool condition, std::string_view finding) {
    if (condition) return;
    fmt::print(stderr, "FINDING: {}\n", finding);
    std::abort();
}

Scratch::Scratch() : folder_(scratch_root / fmt::format("mirabolt-fuzz-{}", ::getpid())) {
    // An aborted run leaves its folder behind, and a later process can get the same number.
    fs::remove_all(folder_);
    require(fs::create_directory(folder_), "the scratch folder is somebody else's");
    for (const char* name : {"run", "temp", "games", "outside"}) fs::create_directory(path(name));
    fs::current_path(path("run"));
    ::setenv("TEMP", path("temp").c_str(), 1);

    // The limit belongs to the process, so it outlives this object.
    const rlimit limit{largest_file, largest_file};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    backend.reset();
}

Scratch::~Scratch() {
    // Leaves the folder before deleting it.
    fs::current_path(starting_folder);
    fs::remove_all(folder_);
}

std::string Scratch::path(std::string_view name) const {
    return path_join(folder_, name);
}

std::string Scratch::place(std::string_view name, ByteView bytes) {
    require(write_file(path(name), bytes), "the scratch folder is full");
    placed_[std::string(name)].assign(bytes.begin(), bytes.end());
    return path(name);
}

void Scratch::require_no_files_but(std::initializer_list<const char*> masks) const {
    // A placed file that has since been deleted fails here too.
    for (const auto& [name, bytes] : placed_) require(read_file(path(name)) == bytes, name + " was changed");

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        const std::string name = entry.path().string().substr(folder_.size() + 1);
        // Only top-level folders pass unasked; a deeper one needs a mask, like a file.
        if (entry.is_directory() && name.find('/') == std::string::npos) continue;
        const auto matches = [&](const char* mask) {
            return ::fnmatch(mask, name.c_str(), FNM_PATHNAME) == 0;
        };
        require(placed_.contains(name) || matches("run/g_debug*.txt") || std::ranges::any_of(masks, matches),
                name + " was written");
    }
}

std::int64_t Scratch::size_of_folder(std::string_view name) const {
    std::int64_t size = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path(name))) {
        if (entry.is_regular_file()) size += file_length(entry.path());
    }
    return size;
}

}  // namespace mirabolt::fuzz
