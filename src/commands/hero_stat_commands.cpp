// The commands for a hero's stats, pictures, experience and level. Each names the hero by party slot.

#include "commands/arguments.h"
#include "commands/families.h"
#include "world/levels.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Returns a reference into heroes, so whatever is written through it changes the hero itself. The
// slot comes back as a plain number, with no empty case for callers to test, unlike the optional
// slot of party_slot_arg.
HeroStats& clamped_stats_arg(const Call& call) {
    return heroes[clamped_party_slot_arg(call, 0)].stats;
}

// The row is a parameter because the two commands keep it in different places: get hero stat has
// it in argument 2, but set hero stat needs argument 2 for the value and has the row in argument
// 3. An entry number outside the table is clamped to the nearest end, and the set command assigns
// through the returned reference.
int& numbered_stat(const Call& call, int row) {
    const int entry = clamp_int(call.arg(1), 0, HeroStats::script_entry_count - 1);
    return clamped_stats_arg(call).entry(row > 0 ? StatRow::Maximum : StatRow::Current, entry);
}

// Pictures.

// How a hero looks in battle, or on the map.
struct Look {
    // These two refer straight into a HeroStats, so a Look must not outlive the hero's stats, and
    // assigning to them changes the hero.
    int& picture;
    int& palette;
    // Names the general data word that holds the highest picture number allowed for this kind of
    // look.
    Gen last_picture;
};

// A kind above 0 picks the walkabout; 0 and negative kinds pick the battle look.
Look look_of(HeroStats& stats, int kind) {
    if (kind > 0) return {stats.walkabout_picture, stats.walkabout_palette, Gen::LastWalkaboutPicture};
    return {stats.battle_picture, stats.battle_palette, Gen::LastHeroPicture};
}

// Look is passed by value, yet the assignment reaches the hero, since the copy holds the same
// references.
void set_picture(Look look, int picture) {
    look.picture = clamp_int(picture, 0, gen[look.last_picture]);
}

// The lower bound is default_palette rather than 0, so that a script can ask for the default one.
// The upper bound, 32767, keeps the number within 16 bits.
void set_palette(Look look, int palette) {
    look.palette = clamp_int(palette, default_palette, std::numeric_limits<std::int16_t>::max());
}

template <void (*set)(Look, int)>
void change_look(Call& call) {
    // The setters do nothing when there is no such slot, whereas the matching getters go through
    // the clamped slot.
    const std::optional<int> slot = party_slot_arg(call, 0);
    if (!slot) return;
    set(look_of(heroes[*slot].stats, call.arg(2)), call.arg(1));
    // Done after any change in an active slot, even of a battle look, as the kind is not tested
    // here.
    if (*slot < active_slot_count) reload_party_walkabouts();
}

// The kind is argument 1 here but argument 2 in change_look, where argument 1 carries the new
// value.
Look look_args(const Call& call) {
    return look_of(clamped_stats_arg(call), call.arg(1));
}

// Experience and levels.

template <void (*set)(int slot, int value, SpellsAboveLevel)>
void set_progress(Call& call) {
    // A missing slot or a negative value leaves the hero as it was.
    const std::optional<int> slot = party_slot_arg(call, 0);
    const SpellsAboveLevel spells = call.flag(2) ? SpellsAboveLevel::Forget : SpellsAboveLevel::Keep;
    if (slot && call.arg(1) >= 0) set(*slot, call.arg(1), spells);
}

void share_among_active_party(int amount) {
    const bool dead_share = has_option(GameOption::DeadHeroesShareExperience);
    const int sharers = dead_share ? count_party_heroes(active_slots) : count_living_party();
    // With 100 points and three sharers each gets 33; the odd point is not handed out. The lower
    // bound of 1 avoids a division by zero when nobody counts as a sharer.
    const int share = round_int(static_cast<double>(amount) / max_int(sharers, 1));
    for (int slot = 0; slot < active_slot_count; ++slot) {
        // Reset for each active slot, even one that gets no share, or an earlier level-up would
        // still show in "hero levelled".
        heroes[slot].stats.levels_gained = 0;
        if (dead_share || heroes[slot].alive()) give_hero_exp(slot, share);
        update_hero_level_stats(slot);
    }
}

void give_experience(Call& call) {
    if (call.arg(0) == whole_party) {
        share_among_active_party(call.arg(1));
    } else if (const auto slot = party_slot_arg(call, 0)) {
        give_hero_exp(*slot, call.arg(1));
        update_hero_level_stats(*slot);
    }
}

void total_experience(Call& call) {
    if (const auto slot = party_slot_arg(call, 0)) {
        const PartySlot& hero = heroes[*slot];
        // The hero keeps only what was gained since the present level, so the cost of reaching
        // that level is added, and the sum saturates instead of overflowing.
        call.answer(saturating_add(total_exp_for_level(hero.stats.level), hero.exlev.gained));
    }
}

void experience_to_next_level(Call& call) {
    if (const auto slot = party_slot_arg(call, 0)) {
        call.answer(saturating_sub(heroes[*slot].exlev.needed, heroes[*slot].exlev.gained));
    }
}

// Of the spells that the last level-up taught: the attack of the n-th, or how many there are.
void spells_learnt(Call& call) {
    const std::optional<int> slot = party_slot_arg(call, 0);
    if (!slot) return;
    const PartySlot& hero = heroes[*slot];
    int count = 0;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int place = 0; place < spells_per_list; ++place) {
            if (!hero.learnmask[list][place]) continue;
            // Numbering starts at 0 and runs list by list: with spells learnt in two places of
            // list 0 and one of list 2, number 2 is the one in list 2. The loop does not stop at a
            // match, so the count is complete when it ends.
            if (count++ == call.arg(1)) call.answer_found(hero.spell[list][place]);
        }
    }
    if (call.arg(1) == count_them) call.answer(count);
}

// Rows are grouped by subject, not sorted by number: 272 stands before 184.
constexpr Command commands[] = {
    {64, "get hero stat", [](Call& call) { call.answer(numbered_stat(call, call.arg(2))); }},
    {83, "set hero stat", [](Call& call) { numbered_stat(call, call.arg(3)) = call.arg(2); }},

    {110, "set hero picture", change_look<set_picture>},
    {111, "set hero palette", change_look<set_palette>},
    {112, "get hero picture", [](Call& call) { call.answer(look_args(call).picture); }},
    {113, "get hero palette", [](Call& call) { call.answer(look_args(call).palette); }},

    {183, "set hero level", set_progress<set_hero_level>},
    {272, "set experience", set_progress<set_hero_exp>},
    {184, "give experience", give_experience},
    {185, "hero levelled", [](Call& call) { call.answer(clamped_stats_arg(call).levels_gained); }},
    {186, "spells learnt", spells_learnt},
    {269, "total experience", total_experience},
    {270, "experience to level", [](Call& call) { call.answer(total_exp_for_level(call.arg(0))); }},
    {271, "experience to next level", experience_to_next_level},
};

}  // namespace

const CommandTable hero_stat_commands = commands;

}  // namespace mirabolt
