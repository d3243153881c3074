/*
 * Ends the program by an exception, and logs a fatal error before the hook shows it.
 */
#include "engine/base/ending.h"

#include "engine/base/debug_log.h"

namespace mirabolt {

void exit_program(bool fade, int exit_code) {
    throw ProgramExit{fade, exit_code};
}

void show_fatal_error(std::string_view text) {
    debug("fatal error:{}", text);
    fatal_error_screen_hook(text);
}

}  // namespace mirabolt
