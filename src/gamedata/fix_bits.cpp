/*
 * Brings older game data up to date through a table of repairs, with a bit in "fixbits.bin" to
 * tell which are done. apply_missing_fixes goes down the table and, for each bit not yet set, sets
 * it and runs the repair. Some repairs rewrite records or map lumps themselves; others only change
 * `gen`, which the loop saves when it differs from a copy taken beforehand. The first failure
 * clears its bit again and ends the walk, so the next call retries that repair before the later
 * ones.
 */
#include "gamedata/fix_bits.h"

#include <algorithm>

#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "gamedata/attacks.h"
#include "gamedata/lump_rewriting.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/record_io.h"
#include "gamedata/upgrade_console.h"

namespace mirabolt {
namespace {

constexpr std::string_view fix_bits_lump = "fixbits.bin";

// Of the whole attack; its extension starts at this word.
constexpr int first_extension_word = attack_dt6_record_size / 2;

// A map that lacks the lump does not get one.
bool fix_each_map(std::string_view extension, bool (*fix)(const std::string& path)) {
    for (int map = 0; map < record_count(Gen::LastMap); ++map) {
        const std::string path = map_lump_path(map, extension);
        if (file_exists(path) && !fix(path)) return false;
    }
    return true;
}

bool clear_attack_item_costs() {
    // Words 93 to 99 are numbered from the start of the whole attack, but the extension records
    // begin at first_extension_word, hence the subtraction.
    constexpr Range item_cost_and_sound_words{93 - first_extension_word, 99 - first_extension_word};
    return clear_in_records(attack_extension_records(), item_cost_and_sound_words);
}

bool reset_hero_hand_points() {
    constexpr int first_hand_point_byte = 2 * 297;
    const Bytes unset = bytes_from_words(std::array{0, 0, 0, 0});
    const Bytes usual = bytes_from_words(std::array{24, 0, -20, 0});

    const LumpRecords heroes = hero_records();
    for (int i = 0; i < heroes.count; ++i) {
        const Bytes hero = heroes.read(i);
        // A single hero with a hand point other than zero shows that the game has set them, so no
        // hero is changed and the repair counts as done. That is why every hero is checked before
        // the first one is edited.
        if (!std::equal(unset.begin(), unset.end(), hero.begin() + first_hand_point_byte)) return true;
    }
    return edit_records(
        heroes, [&](ByteSpan hero, int) { std::ranges::copy(usual, hero.begin() + first_hand_point_byte); });
}

bool inflicts_stun(const AttackData& attack) {
    const bool sets_a_percentage = attack.damage_math == DamageMath::PercentOfMaximum ||
                                   attack.damage_math == DamageMath::PercentOfCurrent;
    // For the two percentage kinds the sign decides: -50 counts as inflicting a stun, 50 does not.
    // For other kinds the percentage is ignored.
    return attack.target_stat == Stat::Stun && !attack.cures &&
           (!sets_a_percentage || attack.extra_damage_percent < 0);
}

bool make_stuns_cancel_attacks() {
    constexpr int more_bits_word = 65 - first_extension_word;
    constexpr Range cancels_attack_bit{12, 12};

    const LumpRecords attacks = attack_records();
    return edit_records(attack_extension_records(), [&](ByteSpan extension, int number) {
        // The decision comes from the main attack record and the change goes into the extension
        // record of the same number, so the two lumps must be numbered alike.
        if (!inflicts_stun(unpack_attack_data(attacks.read(number)))) return;
        put_record_bits(extension, more_bits_word, cancels_attack_bit, true);
    });
}

bool reset_default_dissolve() {
    gen[Gen::DefaultDissolve] = 0;
    return true;
}

bool clear_enemy_dissolves() {
    // These words are an enemy's dissolve style and ticks; cleared, they mean the game's default
    // style and half the enemy's width in ticks.
    constexpr Range dissolve_words{22, 23};
    return clear_in_records(enemy_records(), dissolve_words);
}

bool keep_old_pushing() {
    set_option(GameOption::PushedNpcsPassThroughNpcs, true);
    return true;
}

bool store_old_item_count() {
    // This is the highest number, not a count: items 0 to 254 make 255.
    gen[Gen::LastItem] = 254;
    return true;
}

// A blank link reads as a real one from door 0, so only those that can never be reached are disabled.
bool disable_blank_links(const std::string& path) {
    std::optional<DoorLinks> links = load_door_links(path);
    if (!links) return false;

    const DoorLink blank{.source_door = 0};
    bool door_0_is_linked = false;
    for (DoorLink& link : *links) {
        // Tested before the flag is set below, so the first unconditional link from door 0
        // survives even if it is blank. With a conditional link from door 0 followed by two blank
        // ones, the first blank link stays and the second is disabled, because the first would
        // always be taken before it.
        if (door_0_is_linked && link == blank) link.source_door = disabled_link;
        if (link.source_door == 0 && link.conditions == blank.conditions) door_0_is_linked = true;
    }
    return save_door_links(path, *links);
}

bool disable_blank_door_links() {
    return fix_each_map(map_lump::door_links, disable_blank_links);
}

bool derive_menu_sounds() {
    using enum Gen;
    // Whatever these sounds were set to is replaced: the successes take the accept sound, and the
    // refusals below take the cancel sound.
    for (const Gen sound : {SpellLearnedSound, BuySound, HireSound, SellSound}) gen[sound] = gen[AcceptSound];
    for (const Gen sound : {NothingLearnedSound, CannotBuySound, CannotSellSound}) {
        gen[sound] = gen[CancelSound];
    }
    return true;
}

bool clear_new_definitions(const std::string& path) {
    constexpr int old_definition_count = 36;
    constexpr int definition_size = 2 * npc_field_count;

    // Only the first 36 definitions are asked for, so anything the lump holds beyond them is
    // replaced by the entries that the resize adds.
    std::optional<Bytes> body = read_dump_body(path, definition_size * old_definition_count);
    if (!body) return false;
    body->resize(definition_size * npc_definition_count);
    for (int i = old_definition_count; i < npc_definition_count; ++i) {
        // The palette is the one field of an added definition that is given a value of its own;
        // definition 36 starts right behind the last old one.
        put_word(*body, definition_size * i + 2 * npc_palette_field, default_palette);
    }
    return write_dump_body(path, *body);
}

bool clear_new_npc_definitions() {
    return fix_each_map(map_lump::npc_definitions, clear_new_definitions);
}

bool clear_hero_portraits() {
    constexpr int picture_word = 239;
    constexpr int palette_word = 287;
    constexpr int no_picture = -1;
    return edit_records(hero_records(), [](ByteSpan hero, int) {
        // Words are two bytes, so word 239 is at byte 478 and the palette's word 287 at byte 574.
        put_word(hero, 2 * picture_word, no_picture);
        put_word(hero, 2 * palette_word, default_palette);
    });
}

bool reset_text_box_portraits() {
    constexpr int palette_word = 202;
    return edit_records(text_box_records(),
                        [](ByteSpan box, int) { put_word(box, 2 * palette_word, default_palette); });
}

// `make` takes no arguments, so a repair reaches its data through `gen` and the lump functions. It
// must return false on failure, and true when there was nothing to do.
struct Repair {
    Fix fix;
    std::string_view message;
    bool (*make)();
};

// Repairs run from top to bottom. A new entry needs a `Fix` value of its own, because that value
// is the number of its bit.
constexpr Repair repairs[] = {
    {Fix::AttackItemCosts, "Zero new ammunition data...", clear_attack_item_costs},
    {Fix::HeroHandPoints, "Reset hero hand points...", reset_hero_hand_points},
    {Fix::StunCancelsAttack, "Target disabling old stun attacks...", make_stuns_cancel_attacks},
    {Fix::DefaultDissolve, "Initializing default enemy fade...", reset_default_dissolve},
    {Fix::EnemyDissolves, "Initializing default enemy fade (per enemy)...", clear_enemy_dissolves},
    {Fix::PushedNpcs, "Enabling Simulate pushable NPC bug bitset...", keep_old_pushing},
    {Fix::LastItem, "Store max item number in GEN...", store_old_item_count},
    {Fix::BlankDoorLinks, "Disable redundant blank door links...", disable_blank_door_links},
    {Fix::MenuSounds, "Set default soundeffects...", derive_menu_sounds},
    {Fix::MoreNpcDefinitions, "Initialize extended NPC data...", clear_new_npc_definitions},
    {Fix::HeroPortraits, "Initialize hero portrait data...", clear_hero_portraits},
    {Fix::TextBoxPortraits, "Initialize text box portrait data...", reset_text_box_portraits},
};

}  // namespace

bool fixbit_done(Fix fix) {
    // The bits lie in a single 16-bit word, so a `Fix` value must be below 16. The lump is read at
    // every call, so a change by mark_fixbit is seen at once.
    return record_bit(read_file_range(lump_path(fix_bits_lump), 0, 2), 0, to_int(fix));
}

bool mark_fixbit(Fix fix, bool done) {
    return edit_records({lump_path(fix_bits_lump), 2, 1}, [&](ByteSpan word, int) {
        put_record_bits(word, 0, {to_int(fix), to_int(fix)}, done);
    });
}

bool apply_missing_fixes() {
    for (const Repair& repair : repairs) {
        if (fixbit_done(repair.fix)) continue;
        rpgfix_log(repair.message);
        // Marked first, so that a repair that crashes is not tried for ever.
        if (!mark_fixbit(repair.fix, true)) return false;
        const GeneralData before = gen;
        // The general data is written only if the repair succeeded and changed it, so repairs that
        // touch only lumps cause no extra save.
        if (!repair.make() || (gen.values != before.values && !save_general_data())) {
            // Unlike a crash, a reported failure leaves the repair unmarked, to be tried again.
            mark_fixbit(repair.fix, false);
            return false;
        }
    }
    return true;
}

}  // namespace mirabolt
