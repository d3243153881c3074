#include "commands/waits.h"

#include <algorithm>

#include "gamedata/general.h"
#include "script/errors.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

std::optional<int> over_if(bool condition) {
    return condition ? std::optional(0) : std::nullopt;
}

bool camera_is_travelling() {
    return camera_mode() == CameraMode::Pan || camera_mode() == CameraMode::Focus;
}

// NPCs that are free to wander might never all stand still, so they count only while suspended.
bool all_are_still() {
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        if (hero_walker(hero).is_walking()) return false;
    }
    if (is_suspended(Suspend::Npcs) && std::ranges::any_of(npcl, &NPCInstance::is_walking)) return false;
    return !camera_is_travelling();
}

bool hero_is_still(int hero) {
    if (is_index_of(hero_walk_x, hero)) return !hero_walker(hero).is_walking();
    Scripterr("waiting for nonexistant hero {}", hero);
    return true;
}

bool npc_is_still(int reference) {
    const std::optional<int> instance = resolve_npc_ref(reference);
    return !instance || !npcl[*instance].is_walking();
}

// The highest scancode pressed. A control worked by the joystick counts as its first key.
std::optional<int> any_key_pressed() {
    for (int scancode = scancode_count - 1; scancode > 0; --scancode) {
        if (key_pressed(static_cast<Key>(scancode))) return scancode;
    }
    const Key keys[] = {key_map.up,    key_map.down,   key_map.left,
                        key_map.right, key_map.use[0], key_map.menu[0]};
    for (int control = to_int(Control::Menu); control >= 0; --control) {
        if (control_pressed(static_cast<Control>(control))) return to_int(keys[control]);
    }
    return std::nullopt;
}

std::optional<int> awaited_key(int control) {
    if (!in_range(control, to_int(Control::Up), to_int(Control::Menu))) return any_key_pressed();
    return over_if(control_pressed(static_cast<Control>(control)));
}

}  // namespace

std::optional<int> test_wait(WaitCommand command, int& waitarg) {
    switch (command) {
    case WaitCommand::Ticks: return over_if(--waitarg < 1);
    case WaitCommand::All: return over_if(all_are_still());
    case WaitCommand::Hero: return over_if(hero_is_still(waitarg));
    case WaitCommand::Npc: return over_if(npc_is_still(waitarg));
    case WaitCommand::Key: return awaited_key(waitarg);
    case WaitCommand::Scancode: return over_if(key_pressed(static_cast<Key>(waitarg)));
    case WaitCommand::Camera: return over_if(!camera_is_travelling());
    case WaitCommand::TextBox:
        return over_if(!textbox_state.showing || is_suspended(Suspend::TextBoxAdvance));

    // What these queued was done in the tick in which they began to wait. A script is still there after
    // `LoadFromSlot` only if the load came to nothing.
    case WaitCommand::UseDoor:
    case WaitCommand::UseNpc:
    case WaitCommand::Teleport:
    case WaitCommand::LoadFromSlot: return 0;
    case WaitCommand::Battle: return current_map.last_battle_won ? 1 : 0;

    // The game is about to end or be replaced.
    case WaitCommand::GameOver:
    case WaitCommand::LoadMenu: return std::nullopt;
    }
    Scripterr("illegal wait substate {}", to_int(command));
    return 0;
}

}  // namespace mirabolt
