/*
 * Converts attack definitions between their stored records and `AttackData`. A single field list,
 * `describe`, serves both directions, so a field's place is given once for loading and saving.
 * Loading joins the 80-byte first part to its extension and unpacks the whole; saving packs the
 * whole and cuts it at the same byte. Words are two bytes and are numbered across the join, so
 * words 0 to 39 lie in the first part and the extension begins at word 40.
 */
#include "gamedata/attacks.h"

#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int longest_attack_text = 38;

void describe_first_bit_set(RecordIo& io, AttackData& attack) {
    // Bit numbers run on past the end of a word: bits 0 to 63 fill words 20 to 23, and the name
    // follows at 24.
    constexpr int word = 20;
    io.flag(word, 0, attack.cures);
    io.flag(word, 1, attack.divides_damage);
    io.flag(word, 2, attack.drains);
    io.flag(word, 3, attack.never_mirrored);
    io.flag(word, 4, attack.steals);
    io.flags(word, 5, attack.elements);
    io.flags(word, 13, attack.strong_against_enemy_type);
    io.flags(word, 21, attack.fails_on_strong_against);
    io.flags(word, 29, attack.fails_on_enemy_type);
    // An array takes one bit for each element, so its length fixes where the next field may start:
    // eight enemy slots fill bits 37 to 44, and four hero slots 45 to 48.
    io.flags(word, 37, attack.cannot_target_enemy_slot);
    io.flags(word, 45, attack.cannot_target_hero_slot);
    io.flag(word, 49, attack.no_extra_hits);
    io.flag(word, 50, attack.erases_rewards);
    io.flag(word, 51, attack.leaves_stat_unchanged);
    io.flag(word, 52, attack.remembers_target);
    io.flag(word, 53, attack.forgets_targets);
    io.flag(word, 54, attack.targets_automatically);
    io.flag(word, 55, attack.shows_name);
    io.flag(word, 56, attack.hides_damage);
    io.flag(word, 57, attack.resets_stat_first);
    io.flag(word, 58, attack.may_exceed_maximum);
    io.flag(word, 59, attack.usable_outside_battle);
    io.flag(word, 60, attack.hits_mp_instead_of_hp);
    io.flag(word, 61, attack.no_random_variation);
    io.flag(word, 62, attack.allows_zero_damage);
    io.flag(word, 63, attack.makes_party_run);
}

void describe_second_bit_set(RecordIo& io, AttackData& attack) {
    constexpr int word = 65;
    io.flag(word, 0, attack.blocked_by_mute);
    // The order of `all_statuses` is part of the stored format. Stun, at i = 2, has bit 3 for
    // failing and bit 10 for curing; the four statuses take bits 1 to 4 and 8 to 11, with other
    // flags between them.
    for (int i = 0; i < size_of(all_statuses); ++i) {
        io.flag(word, 1 + i, attack.fails_on_status[all_statuses[i]]);
        io.flag(word, 8 + i, attack.cures_status[all_statuses[i]]);
    }
    io.flag(word, 5, attack.percent_is_amount);
    io.flag(word, 6, attack.disabled_in_action_menu_when_unusable);
    io.flag(word, 7, attack.chains_only_after_hit);
    io.flag(word, 12, attack.cancels_target_attack);
    io.flag(word, 13, attack.cannot_be_cancelled);
    io.flag(word, 14, attack.no_spawn_on_hit);
    io.flag(word, 15, attack.no_spawn_on_death);
    io.flag(word, 16, attack.checked_in_item_menu);
    io.flag(word, 17, attack.checked_again_at_start);
    io.flag(word, 18, attack.target_does_not_flinch);
}

// Each call names its own word, so the order of the calls does not set the layout, except in the
// two loops, where `word` counts up.
void describe(RecordIo& io, AttackData& attack) {
    io.word(0, attack.picture);
    io.word(1, attack.palette);
    io.word(2, attack.frame_sequence);
    io.word(3, attack.target_class);
    io.word(4, attack.target_setting);
    io.word(5, attack.damage_math);
    io.word(6, attack.aim_math);
    io.word(7, attack.base_stat);
    io.word(8, attack.mp_cost);
    io.word(9, attack.hp_cost);
    io.word(10, attack.money_cost);
    io.word(11, attack.extra_damage_percent);
    io.plus_one(12, attack.chained_attack);
    io.word(13, attack.chain_percent);
    io.word(14, attack.attacker_animation);
    io.word(15, attack.animation);
    io.word(16, attack.delay);
    io.word(17, attack.strikes);
    io.word(18, attack.target_stat, 0, fighter_stat_count - 1);
    io.word(19, attack.preference);
    describe_first_bit_set(io, attack);
    io.char_word_string(24, attack.name, longest_attack_name, 1);
    io.word(36, attack.caption_ticks);
    io.word_string(37, attack.caption, longest_attack_text);  // runs on into the second half
    io.word(57, attack.caption_delay);
    io.plus_one(58, attack.defence_stat);
    int word = 59;
    // Two effects of three words each fill 59 to 61 and 62 to 64, right up to the bit set at 65.
    for (AttackTagEffect& effect : attack.tag_effects) {
        io.word(word++, effect.tag);
        io.word(word++, effect.event);
        io.word(word++, effect.condition);
    }
    describe_second_bit_set(io, attack);
    io.word_string(73, attack.description, longest_attack_text);
    word = 93;
    // Three costs of two words each fill 93 to 98, so a fourth would run into the sound at 99.
    for (ItemCount& cost : attack.item_costs) {
        io.plus_one(word++, cost.item);
        io.word(word++, cost.count);
    }
    io.plus_one(99, attack.sound);
    io.plus_one(100, attack.preference_stat);
}

}  // namespace

Bytes load_attack_dt6(int number) {
    return read_record(game_lump_path("dt6"), number, attack_dt6_record_size);
}

// The length is the stored one, which need not equal the size that saving uses. When it is 0 there
// are no bytes to add, and the attack is unpacked from the first part alone.
Bytes load_attack_ext(int number) {
    const int size = stored_record_size(BinsizeId::AttackExtension);
    return size > 0 ? read_record(sized_lump_path(BinsizeId::AttackExtension), number, size) : Bytes{};
}

AttackData unpack_attack_data(Bytes record) {
    return unpack_record(std::move(record), describe);
}

AttackData load_attack_data(int number) {
    Bytes record = load_attack_dt6(number);
    const Bytes extension = load_attack_ext(number);
    // `describe` counts words from the start of the first part, so the extension has to come
    // straight after it.
    record.insert(record.end(), extension.begin(), extension.end());
    return unpack_attack_data(std::move(record));
}

bool save_attack_data(const AttackData& attack, int number) {
    const int extension_size = record_size(BinsizeId::AttackExtension);
    const Bytes record =
        pack_record(attack, describe, attack.stored, attack_dt6_record_size + extension_size);
    // The two views meet at byte 80 and together cover the record. The chain stops at the first
    // failure, so the extension size is stored only once both parts have been written.
    return write_record(game_lump_path("dt6"), number, ByteView(record).first(attack_dt6_record_size)) &&
           write_record(sized_lump_path(BinsizeId::AttackExtension), number,
                        ByteView(record).last(extension_size)) &&
           store_record_size(BinsizeId::AttackExtension, extension_size);
}

}  // namespace mirabolt
