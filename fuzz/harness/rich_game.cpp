/*
 * Builds one game with something in it for as many parts of the player as possible, and a numbered
 * set of scripts that each lead straight into one of them. The records come from the rich helpers,
 * while the scripts, pictures, sounds and songs are added here. The openings are stored under
 * consecutive ids in the order of their list, and opening_script turns any number from 0 up into
 * one of those ids.
 */
#include "harness/rich_game.h"

#include "gamebuilder/record.h"
#include "harness/rich_records.h"

namespace mirabolt::fuzz {
namespace {

using namespace gb::script;

constexpr int first_opening_script = 100;

// Fills the party, the inventory, the strings and the slice tree, so that what follows has
// something to work on. It is the script of a new game, and each opening calls it first as well.
// The variables box and text keep the handles of the new slices, which the later commands need to
// join them.
Block outfit() {
    const Variable i = local(0), box = local(1), text = local(2);
    return {
        for_(i, 1, rich::heroes - 2, {cmd("add hero", i)}),
        for_(i, 0, rich::items - 1, {cmd("get item", i, 3)}),
        for_(i, 2, 5, {cmd("force equip", 0, i, i - 1)}),
        set_string(0, "Hello ${H0}, ${V1} ${S1}\nsecond line"),
        set_string(1, "12"),
        cmd("position string", 1, 10, 10),
        cmd("set string bit", 1, 0, 1),
        box = cmd("create rect", 60, 40, 1),
        text = cmd("create text"),
        cmd("set slice text", text, 0),
        cmd("set parent", text, box),
        cmd("set parent", cmd("load walkabout sprite", 0, -1), box),
        cmd("create container", 20, 20),
        cmd("load small enemy sprite", 0, 0),
        cmd("set timer", 0, 5, 2, rich::event_script, 1, 2),
    };
}

// The position in this list is the opening's number, so an entry put in the middle shifts all
// those after it.
std::vector<Block> openings() {
    // Runs the command twice, with neighbouring arguments: "use shop" with 1 visits shop 1 and
    // then shop 2.
    const auto open = [](int id, int argument = 0) {
        return Block{cmd(id, argument), cmd(id, argument + 1)};
    };
    const auto named = [&](const char* name, int argument = 0) { return open(command_id(name), argument); };

    // The empty first entry leaves the outfit on its own, with the map as it is.
    std::vector<Block> blocks = {
        {},
        named("use shop"),
        named("use shop", 1),
        named("items menu"),
        named("show spells menu"),
        named("show equip menu"),
        named("show status screen"),
        named("show team menu"),
        {cmd("main menu"), cmd("wait", 20), cmd("open menu", 1)},
        {cmd("show mini map"), cmd("rename hero by slot", 0), cmd("pick hero")},
        {cmd("save in slot", 1), cmd("save menu", 1), cmd("load menu", 1)},
        {cmd("use door", 0), cmd("wait", 20), cmd("use door", 1), cmd("wait", 20), cmd("use door", 0)},
        {cmd("teleport to map", 2, 3, 3)},
        {cmd("save map state", 255, 1), cmd("use door", 0), cmd("load map state", 255, 1),
         cmd("use door", 1)},
        {cmd("write general", 101, 0), cmd("save in slot", 2), cmd("game over")},
    };
    for (int npc = 0; npc < rich::vehicles; ++npc) blocks.push_back({cmd("use NPC", npc)});
    for (int box = 1; box < rich::text_boxes; box += 3) blocks.push_back({cmd("show text box", box)});
    // Goes through the formations twice, the second time with the party member from position 4 in
    // front. With 3 formations, numbers 3 to 5 are fights 0 to 2 again; in the first round the
    // swap of 0 with 0 changes nothing.
    for (int formation = 0; formation < 2 * rich::formations; ++formation) {
        const int leader = formation < rich::formations ? 0 : 4;
        blocks.push_back(
            {cmd("swap by position", 0, leader), cmd("fight formation", formation % rich::formations)});
    }
    return blocks;
}

void add_scripts(gb::Game& game) {
    game.scripts[outfit_script] = {.name = "outfit", .body = outfit()};
    game.scripts[rich::event_script] = {
        .name = "event", .arguments = 3, .body = {global(1) += local(0) + 1, cmd("show value", global(1))}};
    game.triggers.add({.name = "event", .script = rich::event_script});
    // This refers to the trigger just added, by its index and not by the script's own id.
    game.general.load_game_script = gb::trigger_id(0);

    // The vector that openings() returns lives until the loop ends, so its blocks can be changed
    // in place before they are stored.
    for (int id = first_opening_script; Block & body : openings()) {
        body.insert(body.begin(), call_script(outfit_script));
        game.scripts[id++] = {.body = body};
    }
}

void add_sights_and_sounds(gb::Game& game) {
    for (int type = 0; type < gb::sprite_type_count; ++type) {
        game.sprites(static_cast<gb::SpriteType>(type))
            .add({.frames = {gb::Grid::art({"1.2", ".3."})}, .palette = 1});
    }
    game.sprite_palettes.add({});
    game.master_palettes.add({});
    game.master_palettes[0].ui_colours[48] = 1;  // a border picture for the first box style
    game.backdrops.add({});
    game.tilesets.add({});

    using enum gb::TileMove;
    // The first pattern ends on the tile it began with, as its steps right and left, down and up
    // cancel out. The second begins at tile 9 and depends on tags.
    game.tilesets[0].animations = {{{.steps = {{Right, 1}, {Wait, 2}, {Down, 1}, {Left, 1}, {Up, 1}}},
                                    {.first_tile = 9, .stopped_if = 3, .steps = {{IfTag, -2}, {Right, 2}}}}};

    // rich_game refers to songs 0 and 1 and to sounds 0 and 1, so at least two of each have to
    // stay.
    game.songs.add({.name = "Tune"});
    game.songs.add(
        {.name = "Old tune", .file = gb::text_bytes("CBMF\x51 \x11<\x84\x21\x61\x02"), .extension = "zum"});
    game.sounds.add({.name = "Beep"});
    game.sounds.add({.name = "Boop"});
    game.tag_names[2] = "A tag";
    game.global_texts = {{0, "Life"}, {1, "Mana"}};
}

}  // namespace

gb::Game rich_game() {
    gb::Game game;
    // The whole of `general` is replaced here, so this must come before add_scripts, which sets
    // load_game_script in it.
    game.general = {.title_song = 0,
                    .victory_song = 1,
                    .new_game_script = outfit_script,
                    .money = 500,
                    .bits = {gb::GameBit::WholePartyOnMap, gb::GameBit::TeamMenu, gb::GameBit::SkipTitle,
                             gb::GameBit::SkipLoadMenu},
                    .enemy_death_sound = 0,
                    .accept_sound = 1};
    rich::add_fighters(game);
    rich::add_shops_boxes_and_menus(game);
    rich::add_maps(game);
    add_sights_and_sounds(game);
    add_scripts(game);
    return game;
}

// Numbers past the end start again: 5 gives script 105, and opening_count() gives 100. A negative
// number could give an id below the first opening.
int opening_script(int number) {
    return first_opening_script + number % opening_count();
}

// The list's length depends on the numbers of NPCs, text boxes and formations, so it is counted
// from a real list, once, and then kept.
int opening_count() {
    static const auto count = static_cast<int>(openings().size());
    return count;
}

}  // namespace mirabolt::fuzz
