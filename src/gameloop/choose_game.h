// Finding the game to play without asking: on the command line, or beside the program.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace mirabolt {

// The absolute path of the first argument that is a ".rpg" file or a game folder. Each argument before it
// gets a line on standard error.
std::optional<std::string> find_game_among(std::span<const std::string> arguments);

// A program renamed "quest" plays the "quest.rpg" in its folder: that is how games are handed out.
// `program_path` is its name without folder and extension.
std::optional<std::string> find_game_beside_program(const std::string& program_path);

}  // namespace mirabolt
