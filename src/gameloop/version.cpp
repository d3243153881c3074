/*
 * Builds the program's description of itself. One helper joins the fixed version to the compiler's
 * name and numbers, and each public function adds its own ending.
 */
#include "gameloop/version.h"

#include <fmt/core.h>
#include <sys/utsname.h>

namespace mirabolt {
namespace {

std::string version_and_compiler() {
#ifdef __clang__
    // Clang defines the __GNUC__ macros too, so its own macro has to be tested first.
    const std::string compiler = fmt::format("clang {}.{}", __clang_major__, __clang_minor__);
#else
    const std::string compiler = fmt::format("gcc {}.{}", __GNUC__, __GNUC_MINOR__);
#endif
    return "MIRABOLT wip 20090625.2754 gfx_backend/music_sdl " + compiler;
}

}  // namespace

std::string version_line() {
    // Zeroed, so that sysname reads as an empty string if uname fails without filling it.
    utsname system{};
    ::uname(&system);
    return version_and_compiler() + " " + system.sysname;
}

std::string version_text() {
    return version_and_compiler() +
           "\r\n"
           "The rights to this program are with those who wrote it.\r\n"
           "\r\n"
           "For source-code see the README that came with the program.\r\n"
           "Each game's data come under that game's own terms.\r\n";
}

}  // namespace mirabolt
