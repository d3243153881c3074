// The status rows, the captions and the debug overlay.

#include <algorithm>

#include <fmt/core.h>

#include "battle/drawing.h"
#include "engine/base/text.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "menus/screen_parts.h"
#include "script/strings.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

constexpr int bar_height = 9;
constexpr int full_ready_bar = 130;
// A meter of 770 gives 100 pixels; one of 1000 gives 129.87, which rounds to full_ready_bar.
constexpr double meter_per_pixel = 7.7;
constexpr int full_hp_bar = 87;

void draw_bar_frame(int x, int y, int full_width) {
    edgeboxstyle(x - 1, y - 1, full_width + 2, bar_height + 2, 0, drawing_page, BoxFill::Translucent,
                 BoxBorder::None);
}

void draw_ready_bar(const Battle& battle, int slot, int y) {
    const Fighter& hero = battle.fighters[slot];
    draw_bar_frame(2, y, full_ready_bar);
    if (!hero.alive()) return;

    // A hero whose attack is queued, delayed or in progress shows a full bar in the filling
    // colour, whatever the meter holds, so the full colour is kept for a hero who can still be
    // given an order.
    const bool waits_to_attack =
        hero.attack_delay > 0 || hero.queued_attack || battle.state.is_attacking(slot);
    const int width = waits_to_attack ? full_ready_bar : round_int(hero.ready_meter / meter_per_pixel);
    const Ui colour = hero.ready && !waits_to_attack ? Ui::ReadyMeterFull : Ui::ReadyMeter;
    fill_rect(2, y, width, bar_height, ui_colors[colour], drawing_page);
}

// The bar creeps toward the HP, and blinks while that is above the maximum.
void draw_hp_bar(Battle& battle, int slot, int y) {
    const FighterStats& stats = battle.fighters[slot].stats;
    // With 50 HP of 200 the goal is 87 / 200 * 50 = 21.75, so 21 pixels. A maximum below 1 counts
    // as 1, which avoids dividing by zero.
    const int goal =
        floor_int(static_cast<double>(full_hp_bar) / std::max(stats.maximum[Stat::Hp], 1) * stats.hp());
    int& width = battle.party[slot].hp_bar_width;
    // One pixel for each drawing, in either direction. The stored width is not cut to the bar: 300
    // HP of 200 leads it to 130, of which 87 are drawn, and the excess is what sets off the
    // blinking.
    width += sign_of(goal - width);

    draw_bar_frame(137, y, full_hp_bar);
    fill_rect(137, y, std::min(width, full_hp_bar), bar_height,
              blinking(Ui::HealthBar, width > full_hp_bar && battle.blink), drawing_page);
}

// Glyphs run leftward from x = 217, and x moves only for a status the fighter has, so there are no
// gaps between them.
void draw_status_glyphs(const FighterStats& stats, int y, int colour) {
    int x = 217;
    for (const StatusGlyph& glyph : status_glyphs) {
        if (!stats.has_status(glyph.status)) continue;
        print_from(std::string(1, static_cast<char>(gen[glyph.character])), x, y, colour);
        x -= glyph_size;
    }
}

void draw_status_row(Battle& battle, int slot) {
    const int y = 10 * slot + 5;
    // Hiding the HP bar also halts its creeping, since the width changes only while it is drawn.
    if (!has_option(GameOption::HideReadyMeter)) draw_ready_bar(battle, slot, y);
    if (!has_option(GameOption::HideHealthMeter)) draw_hp_bar(battle, slot, y);

    const FighterStats& stats = battle.fighters[slot].stats;
    const std::string& name = battle.actors[slot].name;
    const int colour =
        battle.menus.owner == slot ? blinking(Ui::Selected, battle.blink) : ui_colors[Ui::Entry];
    print_ending_at(name, 128, y, colour);
    print_from(fmt::format("{}/{}", stats.hp(), stats.maximum[Stat::Hp]), 136, y, colour);
    draw_status_glyphs(stats, y, colour);
}

// The ticks run down during the delay too, so the delay is taken out of the time on screen: 20
// ticks with a delay of 5 show the caption for 15 drawings.
void draw_caption(BattleCaption& caption) {
    if (caption.ticks < 1) return;
    --caption.ticks;
    if (caption.delay > 0) {
        --caption.delay;
        return;
    }
    centerbox(160, 186, 310, 16, 1, drawing_page);
    print_centred(caption.text, 160, 181);
}

// The count is in drawings, so the 10 that escape.cpp sets keep the notice up for ten of them.
void draw_cannot_run(Battle& battle) {
    if (battle.escape.cannot_run_ticks == 0) return;
    --battle.escape.cannot_run_ticks;
    const std::string text = global_text(texts::cannot_run);
    centerbox_fuzzy(160, 190, 100, 16, 3, drawing_page);
    print_from(text, 160 - width_of(text) / 2, 185, blinking(Ui::Selected, battle.blink));
}

// Shows a single timer: the first that is running, has a string and has some flag set. Ten pixels
// are kept for each character, so a text of five starts 50 pixels from the right edge.
void draw_first_timer() {
    for (const ScriptTimer& timer : timers) {
        if (timer.speed <= 0 || !timer.string || timer.flags == 0) continue;
        const std::string& text = string_registers[*timer.string].text;
        print_from(text, page_width - 10 * size_of(text), 185);
        return;
    }
}

void draw_debug_row(const Battle& battle, int slot) {
    const Fighter& fighter = battle.fighters[slot];
    const BattleActor& actor = battle.actors[slot];
    const int y = 10 * slot + 80;
    const int colour = ui_colors[is_hero_slot(slot) ? Ui::Selected : Ui::SelectedDisabled];
    // One pixel for every ten of the meter, a different scale from the ready bar's.
    fill_rect(0, y, round_int(fighter.ready_meter / 10.0), 4, colour, drawing_page);

    std::string text = fmt::format("v={:d} dly={} tm={:d} hp={} dis={}", actor.visible, fighter.attack_delay,
                                   battle.menus.target.valid.test(slot), fighter.stats.hp(), actor.dying);
    if (is_enemy_slot(slot)) {
        const int spawn = to_plus_one(battle.enemy_in(slot).spawns.on_hit_without_element);
        print_from(int_text_spaced(spawn), 0, y, colour);
        text += fmt::format(" fm={}", to_plus_one(battle.formation.slots[formation_entry_of(slot)].enemy));
    }
    print_from(text, 20, y, colour);
}

}  // namespace

void draw_battle_hud(Battle& battle) {
    // Returning here also freezes the caption's countdown, which moves only in draw_caption.
    if (battle.victory.begun()) return;
    for (int slot : hero_slots) {
        if (battle.party[slot].present) draw_status_row(battle, slot);
    }
    draw_caption(battle.battle_caption);
    // The menus come last so that they lie over the status rows and the caption.
    draw_battle_menus(battle);
}

void draw_battle_notices(Battle& battle) {
    draw_cannot_run(battle);
    draw_first_timer();
}

void draw_battle_debug(const Battle& battle) {
    for (int slot : fighter_slots) draw_debug_row(battle, slot);
}

void debug_status_line(std::string_view text) {
    // Padding to the width of the page lets a short line cover all of a longer one written before
    // it. Both pages get it, so it does not vanish when they are swapped.
    const std::string line = padded_to(std::string(text), page_width / glyph_size);
    set_text_colours(ui_colors[Ui::Text], ui_colors[Ui::Outline]);
    for (Page page : {Page::First, Page::Second}) print_text(line, 0, 191, page);
}

}  // namespace mirabolt
