// The commands for formations, formation sets and enemy data. They write to the working copies, which
// each new game starts afresh. To a script an enemy stands at the middle of its picture's bottom edge.

#include <algorithm>

#include "battle/enemy_slots.h"
#include "commands/arguments.h"
#include "commands/families.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "world/encounters.h"
#include "world/play_state.h"

namespace mirabolt {
namespace {

constexpr int any_enemy = -1;
// Songs are stored one higher than scripts name them, so this one is stored as -1, song -1 as 0
// and song 5 as 6.
constexpr int lowest_formation_song = -2;
constexpr int most_backdrop_frames = 50;
constexpr int most_backdrop_ticks = 1000;
// Limits where the enemy's foot may stand, not the corner of its picture.
constexpr PixelOffset farthest_enemy_place{230, 199};

// Song and backdrop.

void formation_song(Call& call) {
    if (const auto number = record_arg(call, 0, Gen::LastFormation)) {
        // The number as stored, one higher than what get_formation_song answers for the same
        // formation.
        call.answer(load_formation(*number).stored_song);
    }
}

void get_formation_song(Call& call) {
    if (const auto number = record_arg(call, 0, Gen::LastFormation)) {
        call.answer(load_formation(*number).stored_song - 1);
    }
}

void set_formation_song(Call& call) {
    const std::optional<int> number = record_arg(call, 0, Gen::LastFormation);
    const std::optional<int> song = call.arg_in(1, lowest_formation_song, gen[Gen::LastSong]);
    // Both arguments are tested before anything is loaded, so a bad one changes nothing and
    // answers -1. Success leaves the answer at 0.
    if (!number || !song) {
        call.answer(-1);
        return;
    }
    // The whole record is loaded, changed in one field and saved again, which keeps its line-up
    // and backdrop.
    FormationRecord formation = load_formation(*number);
    formation.stored_song = to_plus_one(song);
    save_formation(formation, *number);
}

void get_formation_background(Call& call) {
    if (const auto number = check_formation_arg(call, 0)) call.answer(load_formation(*number).backdrop);
}

void set_formation_background(Call& call) {
    const std::optional<int> number = check_formation_arg(call, 0);
    // With no backdrops the range is 0 to -1, which no number passes.
    const std::optional<int> backdrop = call.arg_in(1, 0, saturating_sub(gen[Gen::BackdropCount], 1));
    if (!number || !backdrop) return;
    FormationRecord formation = load_formation(*number);
    formation.backdrop = *backdrop;
    // Scripts give the number of frames, the record holds those beyond the first: 1 is stored as 0
    // and 50 as 49. A missing argument is raised to 1, a backdrop that stands still.
    formation.extra_backdrop_frames = clamp_int(call.arg(2), 1, most_backdrop_frames) - 1;
    formation.ticks_per_backdrop_frame = clamp_int(call.arg(3), 0, most_backdrop_ticks);
    save_formation(formation, *number);
}

// The line-up.

// From the picture's top left corner.
PixelOffset foot_of(std::optional<int> enemy) {
    // The foot is half the size across and the full size down: 25, 50 for a picture of 50 pixels.
    // Without an enemy it is 0, 0, so adding it changes nothing.
    const int size = enemy ? enemy_size_in_pixels(load_enemy_def(*enemy, LumpCopy::Working).size) : 0;
    return {size / 2, size};
}

std::optional<int> free_slot_of(const FormationRecord& formation, int preferred) {
    // The index test must come first, as the script may ask for any slot. A slot that is taken or
    // does not exist gives way to the first free one, and a missing argument asks for slot 0.
    if (is_index_of(formation.slots, preferred) && !formation.slots[preferred].enemy) return preferred;
    return first_free_formation_slot(formation);
}

std::optional<int> add_enemy(const Call& call) {
    const std::optional<int> number = check_formation_arg(call, 0);
    const std::optional<int> enemy = record_arg(call, 1, Gen::LastEnemy);
    if (!number || !enemy) return std::nullopt;
    FormationRecord formation = load_formation(*number);
    const std::optional<int> slot = free_slot_of(formation, call.arg(4));
    // A full formation is left unsaved, and the script gets -1.
    if (!slot) return std::nullopt;

    const PixelOffset foot = foot_of(enemy);
    // Scripts place the foot but the record holds the top left corner, so the foot is clamped and
    // then taken off. For a 50-pixel enemy x = 10 is raised to 25 and stored as 0, and x = 300 is
    // lowered to 230 and stored as 205. The lower limit, the foot itself, keeps the stored corner
    // from going negative.
    formation.slots[*slot] = {enemy, clamp_int(call.arg(2), foot.x, farthest_enemy_place.x) - foot.x,
                              clamp_int(call.arg(3), foot.y, farthest_enemy_place.y) - foot.y};
    save_formation(formation, *number);
    return slot;
}

// The slot of that copy of the enemy, or how many copies there are.
std::optional<int> find_enemy(const Call& call) {
    const std::optional<int> number = check_formation_arg(call, 0);
    if (!number) return std::nullopt;
    const FormationRecord formation = load_formation(*number);
    const int wanted = call.arg(1);
    const int copy = call.arg(2);
    int count = 0;
    for (int slot = 0; slot < formation_slot_count; ++slot) {
        const std::optional<int> enemy = formation.slots[slot].enemy;
        // The count comes last in the condition, so it goes up for matching slots only. With enemy
        // 7 in slots 1 and 4, copy 0 gives slot 1 and copy 1 gives slot 4. For count_them, -1, the
        // comparison cannot succeed, as the count starts at 0, so the loop runs to its end with a
        // count of 2.
        if (enemy && (wanted == any_enemy || enemy == wanted) && count++ == copy) return slot;
    }
    // No copies at all is a count of 0, but asking for a copy beyond the last one finds nothing,
    // which is -1 to the script.
    return copy == count_them ? std::optional(count) : std::nullopt;
}

void delete_enemy(Call& call) {
    if (const auto place = check_formation_slot_args(call, 0)) {
        FormationRecord formation = load_formation(place->formation);
        // Only the enemy is cleared and the position stays in the record. That is enough to free
        // the slot, since free_slot_of looks at nothing else.
        formation.slots[place->slot].enemy.reset();
        save_formation(formation, place->formation);
    }
}

// An empty one at 0, 0 when there is no such slot.
FormationSlot checked_slot(const Call& call) {
    const std::optional<FormationSlotArgs> place = check_formation_slot_args(call, 0);
    return place ? load_formation(place->formation).slots[place->slot] : FormationSlot{};
}

// Undoes the subtraction in add_enemy: a corner stored at x = 0 with a 50-pixel enemy is answered
// as 25. An empty slot gives its stored corner unchanged.
PixelOffset standing_place(const FormationSlot& slot) {
    const PixelOffset foot = foot_of(slot.enemy);
    return {slot.x + foot.x, slot.y + foot.y};
}

// Sets, which scripts count from 1.

std::optional<int> set_arg(const Call& call) {
    // A missing or bad number becomes 0 and so nothing, while set 1 becomes 0, the first index.
    return from_plus_one(call.arg_in(0, 1, formation_set_count).value_or(0));
}

void random_formation(Call& call) {
    // A set that yields no formation answers -1, but a set number out of range leaves the answer
    // at 0.
    if (const auto set = set_arg(call)) call.answer_found(random_formation_from_set(*set));
}

void formation_set_frequency(Call& call) {
    if (const auto set = set_arg(call)) call.answer(load_formation_set(*set).step_value);
}

void formation_probability(Call& call) {
    const std::optional<int> set = set_arg(call);
    if (!set) return;
    const auto formations = load_formation_set(*set).formations;
    const auto used = std::ranges::count_if(formations, &std::optional<int>::has_value);
    // The argument is wrapped in an optional, so empty entries of the set equal no number a script
    // can give, not even -1.
    const auto matches = std::ranges::count(formations, std::optional(call.arg(1)));
    // A percentage of the entries in use, not of all: one match among three used entries is 33.
    // The test avoids dividing by zero, and an empty set answers 0.
    if (used > 0) call.answer(round_int(100.0 * static_cast<double>(matches) / static_cast<double>(used)));
}

// The functions that return a value instead of answering are wrapped in lambdas, where
// answer_found makes nothing into -1. The two rows for x and y share a name and differ in their id
// and in the coordinate they answer.
constexpr Command commands[] = {
    {189, "formation song", formation_song},
    {307, "get formation song", get_formation_song},
    {190, "set formation song", set_formation_song},
    {315, "get formation background", get_formation_background},
    {314, "set formation background", set_formation_background},

    {308, "add enemy to formation", [](Call& call) { call.answer_found(add_enemy(call)); }},
    {309, "find enemy in formation", [](Call& call) { call.answer_found(find_enemy(call)); }},
    {310, "delete enemy from formation", delete_enemy},
    {311, "formation slot enemy", [](Call& call) { call.answer_found(checked_slot(call).enemy); }},
    {312, "formation slot x/y", [](Call& call) { call.answer(standing_place(checked_slot(call)).x); }},
    {313, "formation slot x/y", [](Call& call) { call.answer(standing_place(checked_slot(call)).y); }},

    {316, "last formation", [](Call& call) { call.answer_found(last_formation); }},
    {317, "random formation", random_formation},
    {318, "formation set frequency", formation_set_frequency},
    {319, "formation probability", formation_probability},

    {230, "read enemy data", [](Call& call) { call.answer(read_enemy_word(call.arg(0), call.arg(1))); }},
    {231, "write enemy data", [](Call& call) { write_enemy_word(call.arg(0), call.arg(1), call.arg(2)); }},
};

}  // namespace

const CommandTable formation_commands = commands;

}  // namespace mirabolt
