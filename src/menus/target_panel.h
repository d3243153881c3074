// The panel on which an item or a spell is aimed at the active heroes.
#pragma once

#include <optional>

#include "menus/menu_attacks.h"

namespace mirabolt {

struct TargetPanel {
    std::optional<int> attack;  // decides who is a valid target
    Stat shown_stat = Stat::Hp;
    TargetSetting setting = TargetSetting::One;
    MenuAim aim;

    // Aims at the nearest valid target from that party slot on, or at all of them if the setting says so.
    void aim_from(int slot);

    // Up and down, with the cursor sound.
    void move_by_keys();
    // Left and right, if the setting leaves it to the player. True when it was toggled.
    bool toggle_spread_by_keys();

    void draw(int centre_x) const;
};

}  // namespace mirabolt
