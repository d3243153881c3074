/*
 * Runs a battle in the midst of map play and enters the map again. A random battle that is due
 * takes the same path, unless the map names a script to run in its place.
 */
#include "gameloop/map_battles.h"

#include "battle/battle.h"
#include "script/instances.h"
#include "world/current_map.h"
#include "world/encounters.h"
#include "world/map_entry.h"
#include "world/play_state.h"
#include "world/timers.h"

namespace mirabolt {

void fight_on_map(int formation, BattleCause cause) {
    current_map.last_battle_won = run_battle(formation);
    if (cause == BattleCause::Random) rearm_finished_timers();
    enter_map(MapEntry::AfterBattle);
    restart_battle_countdown();
}

void serve_random_battle() {
    if (!random_battle_due()) return;
    const std::optional<int> set = formation_set_under_leader();
    if (!set) return;

    const std::optional<int> formation = random_formation_from_set(*set);
    const int script = gmap[Gmap::InsteadOfBattleScript];
    if (formation && script <= 0) {
        fight_on_map(*formation, BattleCause::Random);
        fade_in_pending = 2;
        return;
    }
    if (formation) start_event_script(script, "rand-battle", {*formation, to_plus_one(set)});
    // Reached with a script, or when the set yields no formation; `fight_on_map` restarts the
    // countdown itself.
    restart_battle_countdown();
}

}  // namespace mirabolt
