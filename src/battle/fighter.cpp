/*
 * Copies a stat block into a fighter and readies the caption that rises from it.
 */
#include "battle/fighter.h"

#include <utility>

namespace mirabolt {
namespace {

constexpr int damage_caption_ticks = 7;

}  // namespace

void FighterStats::take(const StatBlock& new_current, const StatBlock& new_maximum) {
    for (Stat stat : all_stats) {
        current[stat] = new_current[stat];
        maximum[stat] = new_maximum[stat];
    }
    // The block may bring negative HP, which a fighter must not have.
    current[Stat::Hp] = max_int(hp(), 0);
}

void DamageCaption::start(std::string new_text, const BattleActor& over) {
    text = std::move(new_text);
    ticks = damage_caption_ticks;
    x = round_int(over.centre_x());
    y = round_int(over.centre_y());
}

std::string damage_text(int loss) {
    // Widened before it is negated, because the lowest int has no positive counterpart.
    return loss < 0 ? "+" + std::to_string(-std::int64_t{loss}) : std::to_string(loss);
}

}  // namespace mirabolt
