/*
 * Builds the benchmarks' games in memory, leaving it to the caller to write them out. Each starts
 * from the same base, which skips the menus and has noise for sprites, and then adds what its
 * scene needs. The busy and the battle game set their scene going from the new-game script, while
 * the large one has only bulk.
 */
#include "scenes.h"

#include <random>

namespace mirabolt {
namespace {

using namespace gamebuilder;
using namespace gamebuilder::script;

// Colour 0 is transparent, so the pictures have holes all over: the slowest kind to draw.
Grid noise(int width, int height, int lowest, int highest) {
    // The generator is shared by all calls and starts from its fixed default seed, so a program
    // that builds the same games in the same order gets the same pictures.
    static std::minstd_rand random;
    Grid grid;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) grid.at(x, y) = lowest + random() % (highest - lowest + 1);
    }
    return grid;
}

Game game_without_a_title() {
    Game game;
    game.general.bits = {GameBit::SkipTitle, GameBit::SkipLoadMenu};
    game.sprites(SpriteType::Walkabout)[0].frames = {noise(20, 20, 0, 15)};
    game.sprites(SpriteType::Hero)[0].frames = {noise(32, 40, 0, 15)};
    game.sprites(SpriteType::SmallEnemy)[0].frames = {noise(34, 34, 0, 15)};
    game.sprites(SpriteType::Attack)[0].frames = {noise(50, 50, 0, 15)};
    return game;
}

// Half of them are on the screen at first.
void add_crowd(Map& map, Point centre) {
    // The 300 NPCs make 15 rows of 20. Around the centre (16, 16) of a map of side 32 they take up
    // x from 6 to 25 and y from 9 to 23, so a much smaller map would not hold them.
    constexpr int columns = 20;
    const int wanderer = map.npcs.add({.movement = Movement::Wander});
    for (int i = 0; i < busy_npc_count; ++i) {
        const int x = centre.x - columns / 2 + i % columns;
        const int y = centre.y - busy_npc_count / columns / 2 + i / columns;
        map.places.add({.npc = wanderer, .x = x, .y = y});
    }
}

}  // namespace

Game busy_game(int map_side) {
    constexpr int tile_count = 160;
    Game game = game_without_a_title();
    for (int tile = 0; tile < tile_count; ++tile) game.tilesets[0].tiles[tile] = noise(20, 20, 0, 3);

    Map& map = game.maps[0];
    map.width = map.height = map_side;
    // Tile 0 is left out, as it would be a gap in a layer.
    for (Grid& layer : map.layers) layer = noise(map_side, map_side, 1, tile_count - 1);
    game.general.start = {map_side / 2, map_side / 2};
    add_crowd(map, game.general.start);

    std::string text;
    for (int line = 0; line < 8; ++line) text += "The market is crowded this afternoon.\n";
    // A line break at the end would begin a ninth, empty line.
    text.pop_back();
    const Variable i = local(0);
    // The slices form a grid of ten by ten: number 37 goes to x = 7 * 32 = 224 and y = 3 * 18 =
    // 54. The text box comes after all of them.
    game.general.new_game_script = game.add_script({
        for_(i, 0, busy_slice_count - 1,
             {cmd("place sprite", cmd("load hero sprite", 0, -1), i % 10 * 32, i / 10 * 18)}),
        cmd("show text box", game.text_boxes.add({.text = text})),
    });
    return game;
}

Game endless_battle_game() {
    constexpr Stats hardy = {.hp = 30000, .attack = 1, .accuracy = 50, .speed = 20};
    Game game = game_without_a_title();
    game.heroes[0].at_level_0 = game.enemies[0].stats = hardy;
    // The battle benchmark listens for this sound to tell that the fight is still going on.
    game.attacks[0].sound = game.sounds.add({});
    game.formations[0].enemies.clear();
    // Two rows of four: enemy 5 stands at x = 20 + 1 * 40 = 60 and y = 40 + 50 = 90.
    for (int i = 0; i < 8; ++i) game.formations[0].enemies.push_back({0, 20 + i % 4 * 40, 40 + i / 4 * 50});
    game.general.new_game_script = game.add_script({
        for_(local(0), 1, 3, {cmd("add hero", 0)}),
        cmd("fight formation", 0),
    });
    return game;
}

Game large_game(int maps) {
    Game game = game_without_a_title();
    for (int map = 0; map < maps; ++map) game.maps[map] = {.width = 100, .height = 100};
    for (int backdrop = 0; backdrop < 200; ++backdrop) game.backdrops[backdrop] = {};
    // Songs make way for maps to keep the size about level: 10 maps leave 37 songs of a million
    // bytes each, 100 maps leave 32.
    const int songs = 37 - maps / 20;
    for (int song = 0; song < songs; ++song)
        game.songs.add({.file = Bytes(1'000'000, 1), .extension = "ogg"});
    return game;
}

}  // namespace mirabolt
