/*
 * Pays out a won battle and then tells of it page by page. award_victory must come first: it
 * divides the experience in the spoils, which the first page prints, and sets the opening stage.
 * After that victory_display runs once a tick, asks the current stage for lines when it holds
 * none, and keeps them up until a key is pressed. A stage that gives no lines is over and the next
 * one begins. The stage, the lines and the places reached among spells and items are kept in
 * battle.victory between ticks.
 */
#include "battle/victory.h"

#include <fmt/core.h>

#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "menus/screen_parts.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/levels.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

using Lines = std::vector<VictoryLine>;

constexpr int lone_line_y = 22;
// One hero's stretch of the running index in VictoryState::next_spell.
constexpr int spells_per_hero = spell_list_count * spells_per_list;

void take_refill(FighterStats& fighter, const HeroStats& hero, Stat stat) {
    // The fighter's stats in battle are separate from the hero's own, so the new maximum is copied
    // over before the stat is restored.
    fighter.maximum[stat] = hero.maximum[stat];
    fighter.restore(stat);
}

void share_experience(Battle& battle) {
    const FighterSet sharers = has_option(GameOption::DeadHeroesShareExperience)
                                   ? battle.present_heroes()
                                   : battle.living() & hero_side;
    // A reference, so the spoils keep the share and not the total, and the reward page shows what
    // each hero got. 200 points among three sharers become 67.
    int& share = battle.spoils.experience;
    // With no sharers there is nothing to divide by; the amount stays whole and nobody receives
    // it.
    if (sharers.any()) share = round_int(static_cast<double>(share) / count_set_flags(sharers));

    for (int slot : hero_slots) {
        if (sharers[slot]) give_hero_exp(slot, share);
        // Runs for each hero slot, sharer or not. The result tells which stats in battle have to
        // catch up with the hero's.
        const LevelRefill refill = update_hero_level_stats(slot);
        if (refill.hp) take_refill(battle.fighters[slot].stats, heroes[slot].stats, Stat::Hp);
        if (refill.mp) take_refill(battle.fighters[slot].stats, heroes[slot].stats, Stat::Mp);
    }
}

Lines reward_lines(const Spoils& spoils) {
    Lines lines;
    const auto add = [&](const GlobalText& verb, int amount, const GlobalText& unit, int y) {
        // Amounts of zero get no line. If both are zero the page is empty and the stage is passed
        // without waiting for a key.
        if (amount > 0)
            lines.push_back({fmt::format("{} {} {}!", global_text(verb), amount, global_text(unit)), y});
    };
    add(texts::found_gold, spoils.gold, texts::victory_gold, 16);
    add(texts::gained, spoils.experience, texts::victory_exp, 28);
    return lines;
}

Lines level_up_lines() {
    Lines lines;
    for (int slot : hero_slots) {
        const PartySlot& hero = heroes[slot];
        const int levels = hero.stats.levels_gained;
        if (!hero.occupied() || levels < 1) continue;
        const std::string rise = levels == 1 ? global_text(texts::level_up_for)
                                             : fmt::format("{} {}", levels, global_text(texts::levels_for));
        // The row follows the slot, not the number of lines: slot 2 is at y 32 even when slots 0
        // and 1 have nothing to tell.
        lines.push_back({rise + " " + hero.name, 10 * slot + 12});
    }
    return lines;
}

Lines next_spell_line(VictoryState& victory) {
    while (victory.next_spell < active_slot_count * spells_per_hero) {
        // The index runs through heroes, then their lists, then the places in a list. It advances
        // before the checks below, so the next call goes on after this spell and cannot repeat it.
        const int index = victory.next_spell++;
        const PartySlot& hero = heroes[index / spells_per_hero];
        const int list = index % spells_per_hero / spells_per_list;
        const int place = index % spells_per_list;
        const std::optional<int> spell = hero.spell[list][place];
        // Passes over empty places and spells that are not marked as newly learned.
        if (!spell || !hero.learnmask[list][place]) continue;
        return {{fmt::format("{} {} {}", hero.name, global_text(texts::learned), attack_name(*spell)),
                 lone_line_y}};
    }
    return {};
}

// The party gets the items as their line appears.
Lines hand_over_next_item(VictoryState& victory, const Spoils& spoils) {
    if (!is_index_of(spoils.items, victory.next_item)) return {};
    const FoundItem& found = spoils.items[victory.next_item++];
    // victory_display asks for a page only when it holds no lines, so each item is handed over
    // once and not on every tick that its line is up.
    get_item(found.item, found.count);
    const std::string lead = found.count == 1
                                 ? global_text(texts::found_a)
                                 : fmt::format("{} {}", global_text(texts::found_several), found.count);
    return {{lead + " " + item_name(found.item), lone_line_y}};
}

// Empty when the stage has nothing more to tell.
Lines next_page(VictoryState& victory, const Spoils& spoils) {
    switch (victory.stage) {
    case VictoryStage::Rewards: return reward_lines(spoils);
    case VictoryStage::LevelUps: return level_up_lines();
    case VictoryStage::LearnedSpells: return next_spell_line(victory);
    case VictoryStage::FoundItems: return hand_over_next_item(victory, spoils);
    default: return {};
    }
}

void go_to_next_stage(VictoryState& victory) {
    // Relies on VictoryStage being declared in the order in which the stages are shown.
    victory.stage = static_cast<VictoryStage>(to_int(victory.stage) + 1);
    // Without items the box then stays away; the first item's line brings it back.
    if (victory.stage == VictoryStage::FoundItems) victory.box_shown = false;
}

}  // namespace

void init_victory_state(VictoryState& victory) {
    victory = {};
}

void award_victory(Battle& battle) {
    if (const std::optional<int> song = gen_reference(Gen::VictorySong)) play_song(*song);
    gold = gold_after_victory(gold, battle.spoils.gold);
    share_experience(battle);
    battle.victory.stage = VictoryStage::Rewards;
}

void victory_display(Battle& battle) {
    VictoryState& victory = battle.victory;
    const bool new_page = victory.lines.empty();
    // Asking for a page can use up a spell or hand over an item, so it must not happen while lines
    // are still on show.
    if (new_page) victory.lines = next_page(victory, battle.spoils);
    if (!victory.lines.empty()) victory.box_shown = true;
    if (victory.box_shown) centerbox_fuzzy(160, 30, 280, 50, 1, drawing_page);
    // The box, once shown, has been drawn by now, so it does not vanish for the tick in which a
    // stage ends.
    if (victory.lines.empty()) return go_to_next_stage(victory);

    // The box stands empty for a tick before each spell, and takes no key meanwhile.
    if (new_page && victory.stage == VictoryStage::LearnedSpells) return;

    for (const VictoryLine& line : victory.lines) print_centred(line.text, 160, line.y);
    if (control_pressed(Control::Use) || control_pressed(Control::Menu)) {
        // Without lines, the next tick fetches another page. Spells and items stay in their stage
        // and move along by their own index, while the first two stages would build the same page
        // again and so have to be left here.
        victory.lines.clear();
        // The first two stages have one page each.
        if (victory.stage < VictoryStage::LearnedSpells) go_to_next_stage(victory);
    }
}

}  // namespace mirabolt
