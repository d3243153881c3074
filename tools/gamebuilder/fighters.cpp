/*
 * Packs heroes, items, attacks, enemies, formations and formation sets into fixed-size records of
 * two-byte words. Each encode() makes a Record sized in bytes, sets fields by word number with the
 * help of the put_ functions, and ends with finish(), which also receives the raw words kept in
 * the source struct. Many indexes are stored one higher, so that index 0 differs from a field left
 * at 0.
 */
#include "gamebuilder/fighters.h"

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

// The stride lets two sets of stats interleave: a hero's level 0 values take words 23, 25 and on
// to 45, the level 99 values 24, 26 and on to 46. Items and enemies use a stride of 1.
void put_stats(Record& record, int first, int stride, const Stats& stats) {
    for (const int value : stats.in_order()) {
        record.word(first, value);
        first += stride;
    }
}

// Each list gets a group of eight bits, so element 3 in absorbs is bit 19 counted from the first
// word. A number above 7 would spill out of its group.
void put_elements(Record& record, int first, const Elements& elements) {
    record.bits(first, 0, elements.weak_to);
    record.bits(first, 8, elements.strong_against);
    record.bits(first, 16, elements.absorbs);
    record.bits(first, 24, elements.enemy_types);
}

void put_points(Record& record, int first, const std::array<Point, 2>& points) {
    record.words(first, {points[0].x, points[0].y, points[1].x, points[1].y});
}

// Entry 0 is stored as 1. The length is checked before anything is written, because a longer list
// would run into the fields behind its slots.
void put_list_plus_one(Record& record, int first, int slots, const std::vector<int>& list) {
    require_at_most(list.size(), slots, "entries of a list");
    for (const int entry : list) record.word(first++, entry + 1);
}

void put_spell_list(Record& record, int index, const SpellList& list) {
    require_at_most(list.spells.size(), 24, "spells");
    // 24 spells of two words each make 48 words per list: list 0 starts at word 47, list 1 at 95,
    // and list 3 ends at 238, right before the portrait at 239.
    int word = 47 + 48 * index;
    for (const Spell& spell : list.spells) {
        if (spell.attack != none) record.words(word, {spell.attack + 1, spell.level + 1});
        // The step is taken for an empty spell too, so the spells behind it keep their places.
        word += 2;
    }
    record.wide_text(243 + 11 * index, list.name, 10);
    record.word(288 + index, number(list.type));
}

// Flags and lists share the 64 bits of words 20 to 23. Flags hold bits 0 to 4 and 49 to 63, five
// lists take eight bits each from 5 to 44, and the hero slots get the four from 45 to 48.
void put_attack_bits(Record& record, const Attack& attack) {
    record.bits(20, attack.bits.mask());
    record.bits(20, 5, attack.elements);
    record.bits(20, 13, attack.strong_against_types);
    record.bits(20, 21, attack.fails_on_strong_against);
    record.bits(20, 29, attack.fails_on_types);
    record.bits(20, 37, attack.spared_enemy_slots);
    record.bits(20, 45, attack.spared_hero_slots);
    record.bits(65, attack.more_bits.mask());
}

// Tag effects fill words 59 to 64 and item costs 93 to 98. One more of either would run into the
// flags at 65 or the sound at 99, hence the two limits.
void put_attack_side_effects(Record& record, const Attack& attack) {
    require_at_most(attack.tag_effects.size(), 2, "tag effects");
    for (int word = 59; const TagEffect& effect : attack.tag_effects) {
        record.words(word, {effect.tag, number(effect.on), effect.condition});
        word += 3;
    }
    require_at_most(attack.item_costs.size(), 3, "item costs");
    for (int word = 93; const ItemCount& cost : attack.item_costs) {
        record.words(word, {cost.item + 1, cost.count});
        word += 2;
    }
}

}  // namespace

Bytes encode(const Hero& hero) {
    Record record(636);
    record.wide_text(0, hero.name, 16);
    record.words(17, {hero.battle_picture, hero.battle_palette});
    record.words(19, {hero.walkabout_picture, hero.walkabout_palette});
    record.words(21, {hero.level, hero.weapon});
    put_stats(record, 23, 2, hero.at_level_0);
    put_stats(record, 24, 2, hero.at_level_99);
    for (int list = 0; list < 4; ++list) put_spell_list(record, list, hero.spell_lists[list]);
    record.word(239, hero.portrait);
    put_elements(record, 240, hero.elements);
    record.bits(240, hero.bits.mask());
    record.word(287, hero.portrait_palette);
    record.words(292, {hero.have_tag, hero.alive_tag, hero.leader_tag, hero.active_tag});
    record.word(296, hero.longest_name);
    put_points(record, 297, hero.hands);
    return record.finish(hero.words);
}

Bytes encode(const Item& item) {
    Record record(200);
    record.wide_text(0, item.name, 8);
    record.wide_text(9, item.description, 35);
    record.word(46, item.value);
    record.words(47, {item.battle_attack + 1, item.weapon_attack + 1});
    record.word(49, number(item.equip));
    record.word(50, item.teaches + 1);
    // One word serves both uses: text box 3 is stored as -3, field attack 3 as 4. The text box
    // wins when both are set.
    record.word(51, item.text_box > 0 ? -item.text_box : item.field_attack + 1);
    record.words(52, {item.weapon_picture, item.weapon_palette});
    put_stats(record, 54, 1, item.bonuses);
    // An empty list means every hero, so all 64 bits are set and the bits() call below has nothing
    // to add. Without this line the list would name no hero at all.
    if (item.only_for.empty()) record.words(66, {-1, -1, -1, -1});
    record.bits(66, 0, item.only_for);
    put_elements(record, 70, item.elements);
    record.word(73, number(item.consumption));
    record.words(74, {item.have_tag, item.in_inventory_tag, item.equipped_tag, item.equipped_by_active_tag});
    put_points(record, 78, item.handles);
    return record.finish(item.words);
}

Bytes encode(const Attack& attack) {
    Record record(80 + 122);
    record.words(0, {attack.picture, attack.palette, number(attack.frames)});
    record.words(3, {number(attack.target_class), number(attack.target_setting)});
    record.words(5, {number(attack.damage), number(attack.aim), number(attack.base_stat)});
    record.words(8, {attack.mp_cost, attack.hp_cost, attack.money_cost, attack.extra_percent});
    if (attack.chain != none) record.words(12, {attack.chain + 1, attack.chain_chance});
    record.words(14, {number(attack.attacker_motion), number(attack.motion)});
    record.words(16, {attack.delay, attack.strikes, number(attack.target_stat), number(attack.preference)});
    put_attack_bits(record, attack);
    record.wide_text(24, attack.name, 10, 1);
    record.word(36, attack.caption_ticks);
    record.packed_text(37, attack.caption, 38);
    record.word(57, attack.caption_delay);
    record.word(58, number(attack.defence_stat) + 1);
    record.packed_text(73, attack.description, 38);
    put_attack_side_effects(record, attack);
    record.word(99, attack.sound + 1);
    record.word(100, number(attack.preference_stat) + 1);
    return record.finish(attack.words);
}

Bytes encode(const Enemy& enemy) {
    Record record(320);
    record.wide_text(0, enemy.name, 16);
    record.word(17, number(enemy.stealing));
    record.words(18,
                 {enemy.steal.item, enemy.steal.percent, enemy.rare_steal.item, enemy.rare_steal.percent});
    record.words(22, {number(enemy.dissolve) + 1, enemy.dissolve_ticks, enemy.death_sound + 1});
    record.words(53, {enemy.picture, enemy.palette, number(enemy.size)});
    record.words(56, {enemy.gold, enemy.experience});
    record.words(58, {enemy.drop.item, enemy.drop.percent, enemy.rare_drop.item, enemy.rare_drop.percent});
    put_stats(record, 62, 1, enemy.stats);
    put_elements(record, 74, enemy.elements);
    record.bits(74, enemy.bits.mask());
    record.words(79, {enemy.spawn_on_death + 1, enemy.spawn_on_plain_death + 1});
    record.words(81, {enemy.spawn_when_alone + 1, enemy.spawn_on_plain_hit + 1});
    for (const auto& [element, spawned] : enemy.spawn_on_element) record.word(83 + element, spawned + 1);
    record.word(91, enemy.spawn_count);
    put_list_plus_one(record, 92, 5, enemy.attacks);
    put_list_plus_one(record, 97, 5, enemy.desperate_attacks);
    put_list_plus_one(record, 102, 5, enemy.alone_attacks);
    return record.finish(enemy.words);
}

Bytes encode(const Formation& formation) {
    Record record(80);
    require_at_most(formation.enemies.size(), 8, "enemies of a formation");
    for (int word = 0; const FormationEntry& entry : formation.enemies) {
        // Each of the eight entries owns four words, of which three are set here; the backdrop
        // follows at word 32.
        record.words(word, {entry.enemy + 1, entry.x, entry.y});
        word += 4;
    }
    record.words(32, {formation.backdrop, formation.song + 1});
    record.words(34, {formation.extra_backdrop_frames, formation.backdrop_ticks});
    return record.finish(formation.words);
}

Bytes encode(const FormationSet& set) {
    Record record(50);
    record.word(0, set.step);
    put_list_plus_one(record, 1, 20, set.formations);
    return record.finish(set.words);
}

}  // namespace gamebuilder
