// Tags: the game's on/off switches, and the ones that follow the party and the inventory by themselves.
#pragma once

#include <bitset>

namespace mirabolt {

constexpr int tag_count = 2048;

// Wherever a tag number is stored, 0 and 1 mean "no tag".
constexpr int first_real_tag = 2;

inline std::bitset<tag_count> tags;

// A number that names no real tag changes nothing.
void set_tag(int tag, bool on);

// n turns tag n on, -n turns it off.
void apply_signed_tag(int signed_tag);

// n holds while tag n is on and -n while it is off; 1 never holds and -1 always does. 0, and a number
// beyond the tags, give `otherwise`.
bool check_tag_condition(int condition, bool otherwise);

// Reads which tags the game's heroes and items own. The refreshes know only what was read here.
void load_tag_caches();
// For when a game is closed, so that its tag numbers do not leak into the next one.
void clear_tag_caches();

// Whoever changes the party, the equipment or the inventory calls these afterwards.
void refresh_hero_tags();
void refresh_item_tags();
void refresh_hero_and_item_tags();

}  // namespace mirabolt
