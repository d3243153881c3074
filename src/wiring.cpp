#include "wiring.h"

#include "commands/dispatch.h"
#include "commands/waits.h"
#include "engine/audio/audio.h"
#include "engine/base/ending.h"
#include "gamedata/audio_files.h"
#include "gamedata/message_screens.h"

namespace mirabolt {

void wire_hooks() {
    fatal_error_screen_hook.set(fatal_error_screen);
    sound_effect_file_hook.set(find_sfx_file);
    run_command_hook.set(script_commands_main);
    test_wait_hook.set(test_wait);
}

}  // namespace mirabolt
