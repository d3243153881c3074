/*
 * Wears down a countdown as the party walks and picks the formation to fight.
 * count_step_toward_battle subtracts what the set under the leader costs, and random_battle_due
 * reports when nothing is left. It stays due until restart_battle_countdown is called, as nothing
 * else here raises the countdown.
 */
#include "world/encounters.h"

#include <algorithm>
#include <utility>

#include "engine/base/ending.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamedata/general.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/play_state.h"
#include "world/vehicles.h"

namespace mirabolt {

void load_map_foes(int map) {
    if (std::optional<FoeMap> foes = load_foe_map(map)) {
        foemap = std::move(*foes);
    } else {
        show_fatal_error("Oh no! Map " + int_text_plain(map) + " foemap is missing");
    }
}

std::optional<int> formation_set_under_leader() {
    if (veh.riding && veh.formation_set()) return veh.formation_set();
    const MapPoint tile = leader_tile();
    // The foe map stores a set plus one, so a byte of 3 means set 2.
    return from_plus_one(read_map_byte(tile.x, tile.y, tilemap.width, foemap));
}

std::optional<int> random_formation_from_set(int set) {
    const auto formations = load_formation_set(set).formations;
    // An empty set must leave here, or the inner loop below would never find a filled slot and
    // never end.
    if (std::ranges::none_of(formations, [](auto slot) { return slot.has_value(); })) return std::nullopt;

    // A roulette wheel that stays where it stopped: it turns past up to 22 formations, then takes the next.
    const double force = random_fraction();
    const int spins = floor_int(force * spread_random(19, 27));
    // Runs spins + 1 times, so the cursor moves on even for 0 spins. With slots 1 and 4 filled,
    // the cursor at 1 and 2 spins, it visits 4, 1 and 4. A lone formation comes up every time.
    for (int spin = 0; spin <= spins; ++spin) {
        do {
            formation_cursor = (formation_cursor + 1) % formations_per_set;
        } while (!formations[formation_cursor]);
    }
    return formations[formation_cursor];
}

void restart_battle_countdown() {
    // Starts at 100, give or take 60 percent.
    current_map.battle_countdown = spread_random(100, 60);
}

void count_step_toward_battle() {
    if (fade_in_pending != 0) return;
    const std::optional<int> set = formation_set_under_leader();
    if (!set || !is_index_of(formation_set_steps, *set)) return;
    int& countdown = current_map.battle_countdown;
    // Stops at 0 because random_battle_due tests for exactly 0: a countdown of 5 less a step of 8
    // must not become -3.
    countdown = max_int(saturating_sub(countdown, formation_set_steps[*set]), 0);
}

bool random_battle_due() {
    return current_map.battle_countdown == 0 && !is_suspended(Suspend::RandomBattles) &&
           (!veh.riding || veh.allows_random_battles());
}

}  // namespace mirabolt
