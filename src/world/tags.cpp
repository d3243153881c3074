/*
 * Sets and tests the game's tags, and keeps those owned by heroes and items in line with the party
 * and the inventory. load_tag_caches has to run first: it records which tags each record owns. The
 * refreshes then turn these off and turn on again the ones that hold now. Their changes go through
 * set_tag, which ignores numbers that are no real tag, so unused entries need no check.
 */
#include "world/tags.h"

#include <algorithm>
#include <vector>

#include "gamedata/general.h"
#include "world/inventory.h"
#include "world/party.h"

namespace mirabolt {
namespace {

// Records past these own no tags.
constexpr int most_tagged_heroes = 60;
// A count, not the highest number: items 0 to 32000 are read.
constexpr int most_tagged_items = 32001;

// By record number.
std::vector<HeroTags> hero_tag_cache;
std::vector<ItemTags> item_tag_cache;

void turn_on(int tag) {
    set_tag(tag, true);
}

void refresh_tags_of_hero(int hero, bool is_leader) {
    const HeroTags& owned = hero_tag_cache[hero];
    // Off first, so that a hero who has left the party loses all four.
    for (int tag : {owned.have, owned.alive, owned.leader, owned.active}) set_tag(tag, false);

    for (int slot = 0; slot < party_slot_count; ++slot) {
        if (heroes[slot].id != hero) continue;
        turn_on(owned.have);
        if (heroes[slot].stats.current[Stat::Hp] != 0) turn_on(owned.alive);
        if (is_leader) turn_on(owned.leader);
        if (slot < active_slot_count) turn_on(owned.active);
    }
}

ItemTags tags_of_item(int item) {
    return is_index_of(item_tag_cache, item) ? item_tag_cache[item] : ItemTags{};
}

}  // namespace

void set_tag(int tag, bool on) {
    if (in_range(tag, first_real_tag, tag_count - 1)) tags[tag] = on;
}

void apply_signed_tag(int signed_tag) {
    // The lower bound comes before std::abs, which cannot negate the smallest int. Large positive
    // numbers are dropped by set_tag.
    if (signed_tag > -tag_count) set_tag(std::abs(signed_tag), signed_tag > 0);
}

bool check_tag_condition(int condition, bool otherwise) {
    if (condition == 0 || !in_range(condition, 1 - tag_count, tag_count - 1)) return otherwise;
    const int tag = std::abs(condition);
    // Tag 1 counts as off. Condition -1 therefore compares false with false and holds, while 1
    // compares false with true and fails.
    const bool on = tag >= first_real_tag && tags[tag];
    return on == (condition > 0);
}

void load_tag_caches() {
    clear_tag_caches();
    const int hero_count = std::min(record_count(Gen::LastHero), most_tagged_heroes);
    for (int hero = 0; hero < hero_count; ++hero) hero_tag_cache.push_back(load_hero_def(hero).tags);
    const int item_count = std::min(record_count(Gen::LastItem), most_tagged_items);
    for (int item = 0; item < item_count; ++item) item_tag_cache.push_back(loaditemdata(item).tags);
}

void clear_tag_caches() {
    hero_tag_cache.clear();
    item_tag_cache.clear();
}

// Hero by hero: where two heroes share a tag, the later one decides it.
void refresh_hero_tags() {
    // In an empty party this has no value and equals no hero number.
    const std::optional<int> leader = hero_id_by_rank(0);
    const int hero_count = std::min(record_count(Gen::LastHero), size_of(hero_tag_cache));
    for (int hero = 0; hero < hero_count; ++hero) refresh_tags_of_hero(hero, hero == leader);
}

// All off first: where several items share a tag, any of them turns it on.
void refresh_item_tags() {
    for (const ItemTags& owned : item_tag_cache) {
        for (int tag : {owned.have, owned.in_inventory, owned.equipped, owned.equipped_by_active_hero}) {
            set_tag(tag, false);
        }
    }
    for (const InventorySlot& stack : usable_inventory()) {
        if (!stack.used) continue;
        const ItemTags owned = tags_of_item(stack.item);
        turn_on(owned.have);
        turn_on(owned.in_inventory);
    }
    // Worn items count as owned too, though not as in the inventory.
    for (int slot = 0; slot < party_slot_count; ++slot) {
        for (const std::optional<int>& item : heroes[slot].eqstuff) {
            if (!item) continue;
            const ItemTags owned = tags_of_item(*item);
            turn_on(owned.have);
            turn_on(owned.equipped);
            if (slot < active_slot_count) turn_on(owned.equipped_by_active_hero);
        }
    }
}

void refresh_hero_and_item_tags() {
    refresh_hero_tags();
    refresh_item_tags();
}

}  // namespace mirabolt
