/*
 * Builds the whole sample game as a single value. make_game starts with an empty Game and passes
 * it by reference through a fixed list of functions, each of which fills in its own share of the
 * same object. add_settings comes first and lays down the titles, the general settings, the look
 * of the first menu and the global texts, so that a later function can add to what an earlier one
 * left.
 */
#include "sample/sample_game.h"

#include "sample/parts.h"

namespace sample {
namespace {

void add_settings(Game& game) {
    game.prefix = "light";
    game.title = "The Borrowed Light";
    game.about = "Five minutes by the sea";
    game.general = {
        .title_backdrop = backdrop::title,
        .title_song = song::title,
        .victory_song = song::victory,
        .start_map = map::village,
        .start = place::start,
        .money = 20,
        .inventory_size = 23,
        .bits = {GameBit::WholePartyOnMap, GameBit::PauseInBattleLists, GameBit::PauseInBattleMenus},
        .enemy_death_sound = sound::vanish,
        .accept_sound = sound::accept,
        .cancel_sound = sound::cancel,
        .cursor_sound = sound::cursor,
        .buy_sound = sound::coins,
        .hire_sound = sound::chime,
        .sell_sound = sound::coins,
        .cannot_buy_sound = sound::cancel,
        .cannot_sell_sound = sound::cancel,
    };
    Menu& menu = game.menus[0];
    menu.style = speech_style;
    menu.bits = {};
    menu.min_chars = 8;
    menu.offset = {152, -92};
    menu.anchor_x = Align::End;
    menu.anchor_y = Align::Start;

    // The names of the stats, the elements, the places for equipment and the money. The player's own
    // words serve for all the texts after these.
    game.global_texts = {{0, "HP"},     {1, "MP"},    {2, "Might"},  {3, "Aim"},    {4, "Flurry"},
                         {5, "Guard"},  {6, "Dodge"}, {7, "Luck"},   {8, "Speed"},  {17, "Fire"},
                         {18, "Storm"}, {25, "Coat"}, {26, "Ring"},  {27, "Hat"},   {28, "Boots"},
                         {29, "Magic"}, {30, "Will"}, {31, "Focus"}, {32, "Coins"}, {33, "Exp"}};
}

}  // namespace

Game make_game() {
    Game game;
    // The order matters: add_settings replaces game.general as a whole, so it has to run before
    // add_story, which sets new_game_script in it.
    for (const auto add :
         {add_settings, add_colours, add_font, add_walkabouts, add_battle_heroes, add_portraits, add_monsters,
          add_effects, add_backdrops, add_music, add_sounds, add_maps, add_party, add_battles, add_story}) {
        add(game);
    }
    return game;
}

}  // namespace sample
