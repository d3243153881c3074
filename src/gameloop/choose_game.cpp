/*
 * Turns command-line arguments, or the program's own name, into the path of a game, making
 * arguments absolute before testing what they point to.
 */
#include "gameloop/choose_game.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "gameloop/open_game.h"

namespace mirabolt {
namespace {

// The saved games are named after the last component, so that must be the game's real name.
std::string absolute_game_path(const std::string& argument) {
    std::string path = argument.starts_with('/') ? argument : path_join(current_folder(), argument);
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    // Only a final "." or ".." is resolved, since canonical also follows symbolic links and would
    // replace the name of a linked game.
    if (!path.ends_with("/.") && !path.ends_with("/..")) return path;
    std::error_code error;
    // With an error code given, a failure yields an empty path in place of an exception.
    return std::filesystem::canonical(path, error).string();
}

bool is_game(const std::string& path) {
    // A folder is judged by its contents alone, even if its name ends in ".rpg".
    if (dir_exists(path)) return !list_folder(path, prefix_lump, EntryKind::File).empty();
    return to_lower(path).ends_with(".rpg") && file_exists(path);
}

}  // namespace

std::optional<std::string> find_game_among(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments) {
        std::string path = absolute_game_path(argument);
        if (is_game(path)) return path;
        std::fprintf(stderr, "mirabolt: %s is not a game (a readable .rpg file, or a folder with %s)\n",
                     argument.c_str(), prefix_lump);
    }
    return std::nullopt;
}

std::optional<std::string> find_game_beside_program(const std::string& program_path) {
    // Under the name "game" the program counts as not renamed, so a "game.rpg" beside it is not
    // picked.
    if (to_lower(program_path) == "game") return std::nullopt;
    for (const std::string& name : list_folder(program_folder, "*.rpg", EntryKind::File)) {
        // Case is ignored, but the file's own spelling is returned.
        if (to_lower(name) == to_lower(program_path) + ".rpg") return path_join(program_folder, name);
    }
    return std::nullopt;
}

}  // namespace mirabolt
