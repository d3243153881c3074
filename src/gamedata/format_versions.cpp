/*
 * Brings old game data up to the current format by running one conversion for each version number
 * left behind. upgrade_format_version drives the loop: leave_version picks the conversion for the
 * number in gen, the helpers rewrite lumps or gen words, and the new number is saved before the
 * next conversion starts. A failed write ends the loop, while a missing door or palette lump does
 * not. The order matters: until store_old_record_counts has run, gen lacks the text box and
 * tileset counts, so the earlier steps bring their own.
 */
#include "gamedata/format_versions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "engine/graphics/sprites.h"
#include "gamedata/lump_rewriting.h"
#include "gamedata/maps.h"
#include "gamedata/tilesets.h"
#include "gamedata/upgrade_console.h"

namespace mirabolt {
namespace {

// The oldest games have no counts in `gen`, and these many of everything.
constexpr int old_text_box_count = 1000;
constexpr int old_map_count = 20;
constexpr int old_tileset_count = 15;
constexpr int old_palette_count = 100;

// Half the struct's size in bytes, since the lump stores 16-bit words. The palette header is
// padded to this length too.
constexpr int words_per_palette = sizeof(SpritePalette) / 2;

// The ranges include both ends and mix units. Word 174 starts at byte 348, so its first four bits
// lie just before the first choice at byte 349, and words 192 to 199 are bytes 384 to 399, just
// after the second choice.
bool flush_new_text_box_fields() {
    constexpr Range money_door_and_item_bytes{331, 342};
    constexpr int flag_word = 174;
    constexpr Range first_four_flags{0, 3};
    constexpr Range first_choice_bytes{349, 365};
    constexpr Range second_choice_bytes{367, 383};
    constexpr Range menu_and_appearance_words{192, 199};

    rpgfix_log("Flushing New Text Data...");
    LumpRecords boxes = text_box_records();
    // gen gets its text box count only two steps later, in store_old_record_counts.
    boxes.count = old_text_box_count;
    return edit_records(boxes, [&](ByteSpan box, int) {
        clear_bytes(box, money_door_and_item_bytes);
        put_record_bits(box, flag_word, first_four_flags, false);
        clear_bytes(box, first_choice_bytes);
        clear_bytes(box, second_choice_bytes);
        clear_words(box, menu_and_appearance_words);
    });
}

// Without the old lump, the doors that there are stay, and the other maps get none.
bool move_doors_to_records() {
    constexpr int words_per_map = 3 * doors_per_map;

    rpgfix_log("Updating Door Format...");
    const std::string old_lump = game_lump_path("dor");
    Words doors(words_per_map * old_map_count);
    // The file is looked for first, so a game without the lump never reaches the loader and its
    // message.
    const bool found = file_exists(old_lump) && load_array_dump(old_lump, doors, "No doors");
    return edit_records(
        {game_lump_path("dox"), 2 * words_per_map, old_map_count}, [&](ByteSpan record, int map) {
            if (!found) return;
            // The old lump is one run of words, map after map: map 2 starts at word 2 *
            // words_per_map.
            const WordView words = WordView(doors).subspan(words_per_map * map, words_per_map);
            std::ranges::copy(bytes_from_words(words), record.begin());
        });
}

// Changes the caller's font and the fonts in use before it writes the lump, so both stay changed
// even when the write fails.
bool enforce_default_font(FontData& font) {
    rpgfix_log("Enforcing default font");
    copy_default_font(font);
    set_fonts(font);
    return replace_file(game_lump_path("fnt"), array_dump_bytes(font, 2 * size_of(font)));
}

// Games of this version have no patterns: their tiles all animate in one fixed way.
bool write_old_tile_animation() {
    using enum TileAnimOperation;
    // One tile to the right and one back: the moves cancel out, so the loop can repeat without
    // drifting. Both patterns of every tileset get it.
    const TileAnimPattern pattern{.start_tile = 112,
                                  .steps = {{{Wait, 3}, {Right, 1}, {Wait, 3}, {Left, 1}}}};
    const Bytes bytes = tile_anim_record({pattern, pattern});
    return edit_records({game_lump_path("tap"), size_of(bytes), old_tileset_count},
                        [&](ByteSpan record, int) { std::ranges::copy(bytes, record.begin()); });
}

bool renumber_animated_tile(int map) {
    constexpr int old_tile = 158;
    constexpr int new_tile = 206;

    rpgfix_log(fmt::format(" map {}", map));
    const std::string path = map_lump_path(map, map_lump::tiles);
    // Such a map is reported and then counts as done, so the remaining maps are still converted.
    if (!is_array_dump(path)) {
        show_fatal_error("Map not loaded");
        return true;
    }
    const MapSize size = read_tile_map_size(path);
    const int length = saturate(file_length(path));
    // Negative sizes count as 0 and the end never passes the end of the file. A 32 by 20 map
    // covers 640 bytes after the offset, or fewer if the lump is shorter; bytes beyond that keep
    // their values.
    const int end = min_int(first_tile_offset + max_int(size.width, 0) * max_int(size.height, 0), length);
    return edit_records({path, length, 1}, [&](ByteSpan lump, int) {
        for (int i = first_tile_offset; i < end; ++i) {
            if (lump[i] == old_tile) lump[i] = new_tile;
        }
    });
}

bool make_tile_animation_explicit() {
    rpgfix_log("rpgfix:Making AniMaptiles Backward Compatible");
    if (!write_old_tile_animation()) return false;
    for (int map = 0; map < record_count(Gen::LastMap); ++map) {
        if (!renumber_animated_tile(map)) return false;
    }
    return true;
}

// Each word takes the highest valid number, not the count: 15 tilesets give 14. Only memory
// changes here; the caller saves these words together with the new version number.
void store_old_record_counts() {
    rpgfix_log("Put record count defaults in GEN...");
    gen[Gen::LastHeroPicture] = 40;
    gen[Gen::LastSmallEnemyPicture] = 149;
    gen[Gen::LastMediumEnemyPicture] = 79;
    gen[Gen::LastLargeEnemyPicture] = 29;
    gen[Gen::LastWalkaboutPicture] = 119;
    gen[Gen::LastWeaponPicture] = 149;
    gen[Gen::LastAttackPicture] = 99;
    gen[Gen::LastTileset] = old_tileset_count - 1;
    gen[Gen::LastAttack] = 200;
    gen[Gen::LastHero] = 59;
    gen[Gen::LastEnemy] = 500;
    gen[Gen::LastFormation] = 1000;
    gen[Gen::LastSpritePalette] = old_palette_count - 1;
    gen[Gen::LastTextBox] = old_text_box_count - 1;
}

bool clear_new_attack_bits() {
    constexpr int target_stat_word = 18;
    constexpr int bits_word = 20;
    constexpr int hits_mp_bit = 60;
    constexpr std::array<Range, 3> new_bits{{{2, 2}, {21, 58}, {60, 63}}};

    rpgfix_log("Clearing New Attack Bitsets...");
    const bool written = edit_records(attack_records(), [&](ByteSpan attack, int) {
        // Bit 60 must be read before the loop below clears it. A second run would find it off
        // everywhere and turn every MP target into HP, which is why this step must be recorded as
        // soon as it is done.
        const Stat target = record_bit(attack, bits_word, hits_mp_bit) ? Stat::Mp : Stat::Hp;
        put_word(attack, 2 * target_stat_word, to_int(target));
        for (const Range bits : new_bits) put_record_bits(attack, bits_word, bits, false);
    });
    // These two live in gen, so they reach the file only when the caller saves it after a
    // successful step.
    set_option(GameOption::HideReadyMeter, false);
    set_option(GameOption::HideHealthMeter, false);
    return written;
}

// All of them when every one is blank.
int last_used_palette(WordView palettes) {
    // Searches backwards for the last word that is not 0. With 16 words per palette, word 35 would
    // give palette 2.
    for (int word = size_of(palettes) - 1; word >= 0; --word) {
        if (palettes[word] != 0) return word / words_per_palette;
    }
    return old_palette_count - 1;
}

bool give_sprite_palettes_a_header() {
    rpgfix_log("Upgrading 16-color Palette Format...");
    const std::string path = game_lump_path("pal");
    // A run that was cut short may have converted the lump without recording it.
    if (word_at(read_file_range(path, 0, 2), 0) == sprite_palette_file_mark) return true;

    Words palettes(words_per_palette * old_palette_count);
    // With no palettes to convert, the step counts as done and the lump is left alone.
    if (!load_array_dump(path, palettes, "16-color palletes missing from " + game_base_path)) return true;
    const int last = last_used_palette(palettes);
    rpgfix_log(fmt::format("Last used palette is {}", last));

    // The header is filled up with zeros to the length of one palette, so palette n starts at word
    // (n + 1) * words_per_palette. Palettes after the last used one are dropped.
    Words words{sprite_palette_file_mark, last};
    words.resize(words_per_palette);
    words.insert(words.end(), palettes.begin(), palettes.begin() + words_per_palette * (last + 1));
    return replace_file(path, bytes_from_words(words));
}

// These are the words that formations load as extra_backdrop_frames and ticks_per_backdrop_frame.
bool clear_backdrop_animations() {
    constexpr Range backdrop_animation_words{34, 35};
    return clear_in_records(formation_records(), backdrop_animation_words);
}

// Does the work of leaving the given version but does not change the number. The log names the
// version being reached, so case 0 reports format 1. Version 6 needs no conversion and falls to
// the default.
bool leave_version(int version, FontData& font) {
    switch (version) {
    case 0: rpgfix_log("Ancient Pre-1999 format (1)"); return flush_new_text_box_fields();
    case 1:
        rpgfix_log("June 18 1999 format (2)");
        return move_doors_to_records() && enforce_default_font(font) && make_tile_animation_explicit();
    case 2:
        rpgfix_log("July 8 1999 format (3)");
        store_old_record_counts();
        return true;
    case 3: rpgfix_log("Sept 15 2000 format (4)"); return clear_new_attack_bits();
    case 4: rpgfix_log("March 31 2001 format (5)"); return give_sprite_palettes_a_header();
    case 5: rpgfix_log("Tamberlyn format (6)"); return clear_backdrop_animations();
    default: return true;
    }
}

}  // namespace

bool upgrade_format_version(FontData& font) {
    // A reference into gen, so raising it below is what save_general_data then writes.
    int& version = gen[Gen::FormatVersion];
    if (!in_range(version, 0, current_format_version - 1)) return true;

    // Some steps destroy data when run twice. So none is taken unless it can be recorded, and each is
    // recorded at once: the player may quit at the next one's error screen.
    if (!save_general_data()) return false;
    // A game at version 4 takes steps 4, 5 and 6 and is saved after each. When a step fails, the
    // number still names that step, and the next attempt starts with it again.
    while (version < current_format_version) {
        if (!leave_version(version, font)) return false;
        ++version;
        if (!save_general_data()) return false;
    }
    return true;
}

}  // namespace mirabolt
