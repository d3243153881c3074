/*
 * Prepares, empties and removes the folders a game is played from. temp_folder holds the unpacking
 * folder, and working_folder is either that one or, when game_is_folder is set, the author's own.
 * Cleaning depends on that flag, so it must match working_folder whenever the folders are cleaned.
 */
#include "gameloop/working_folders.h"

#include <cerrno>

#include <fmt/core.h>

#include "engine/backend/clock.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "gamedata/lumps.h"

namespace mirabolt {
namespace {

// Plain concatenation, so the result lies inside temp_folder only if that ends with a separator.
std::string unpacking_folder() {
    return temp_folder + "playing.tmp";
}

void delete_files(const std::string& folder) {
    if (folder.empty()) return;  // which would mean the current one
    for (const std::string& name : list_folder(folder, "*.*", EntryKind::File)) {
        delete_if_exists(path_join(folder, name));
    }
}

// The extension is compared in lower case, so A.TMP goes as well as a.tmp; every other file stays.
void delete_scratch_files(const std::string& folder) {
    for (const std::string& name : list_folder(folder, "*.*", EntryKind::File)) {
        const std::string extension = to_lower(file_extension(name));
        if (extension == "tmp" || extension == "bmd") delete_if_exists(path_join(folder, name));
    }
}

}  // namespace

void prepare_working_folder() {
    // The system may have swept it away during a long game. Its successor must be as private.
    if (!dir_exists(temp_folder)) temp_folder = choose_temp_folder(local_time());
    game_is_folder = false;
    working_folder = unpacking_folder();
    if (dir_exists(working_folder)) {
        clean_working_folders();
    } else {
        make_folder(working_folder);
    }
}

void clean_working_folders() {
    if (game_is_folder) delete_scratch_files(working_folder);
    delete_files(unpacking_folder());
    delete_files(temp_folder);
}

void remove_working_folders() {
    // Works from the inside out: the files, then the unpacking folder, then temp_folder around it.
    clean_working_folders();
    remove_folder(unpacking_folder());
    remove_folder(temp_folder);
    game_is_folder = false;
}

void working_folder_locked_notice(const std::string& program_path) {
    // Read before anything else, because printing may itself change errno.
    const int error = errno;
    fmt::print(
        "Either {} is already running in the background, or it\r\n"
        "terminated incorrectly last time it was run, and was unable to clean up\r\n"
        "its temporary files. The operating system is denying access to the\r\n"
        "files in {}\r\n"
        "\r\n"
        "If this problem persists, manually delete playing.tmp\r\n"
        "\r\n"
        "Error code{}\r\n",
        program_path, working_folder, int_text_spaced(error));
}

}  // namespace mirabolt
