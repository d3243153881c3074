// From SDL's key positions to PC scancodes.
#pragma once

#include <SDL.h>

#include "engine/backend/keys.h"

namespace mirabolt {

// `Key::None` for a key that games cannot see.
Key pc_scancode_of(SDL_Scancode position);

}  // namespace mirabolt
