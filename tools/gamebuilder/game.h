// A whole game. A new one is complete, current and playable; change only what matters:
//
//     gamebuilder::Game game;
//     const int key = game.items.add({.name = "Key", .have_tag = 5});
//     const int hello = game.text_boxes.add({.text = "Take this.", .give_item = key});
//     game.maps[0].add_npc(5, 6, {.text_box = hello});
//     game.maps[0].walls.at(4, 5) = gamebuilder::wall::all;
//     game.write_archive("quest.rpg");
//
// It starts with record 0 of every kind but songs, sounds and scripts. Hero 0 wields item 0, "Sword",
// whose attack is attack 0, "Strike"; formation 0 holds enemy 0, who uses that attack too; map 0 is an empty
// field. A text too long for its field, or too many of anything, throws when the game is written.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gamebuilder/basics.h"
#include "gamebuilder/fighters.h"
#include "gamebuilder/general.h"
#include "gamebuilder/lumps.h"
#include "gamebuilder/map.h"
#include "gamebuilder/menu.h"
#include "gamebuilder/pictures.h"
#include "gamebuilder/script.h"
#include "gamebuilder/shop.h"
#include "gamebuilder/sounds.h"
#include "gamebuilder/text_box.h"

namespace gamebuilder {

struct Spot {
    int map = 0;
    int x = 0;
    int y = 0;
};

class Game {
public:
    Game();
    Game(const Game& other);
    Game& operator=(const Game& other);
    ~Game();

    std::string prefix = "game";  // of the lumps that are known by their extensions
    std::string title = "A Plain Game";
    std::string about;
    General general;

    Table<Hero> heroes;
    Table<Item> items;
    Table<Attack> attacks;
    Table<Enemy> enemies;
    Table<Formation> formations;
    Table<FormationSet> formation_sets;
    Table<Shop> shops;
    Table<Vehicle> vehicles;
    Table<TextBox> text_boxes;
    Table<Menu> menus;
    Table<Map> maps;
    Table<std::string> tag_names;
    // The format cannot leave a gap: the texts before the last one given are empty unless given too, and
    // only those after it keep their defaults. A text of over 10 characters runs on into the next ones.
    std::map<int, std::string> global_texts;

    Font font = plain_font();
    Table<MasterPalette> master_palettes;
    Table<SpritePalette> sprite_palettes;
    Table<Tileset> tilesets;
    Table<Backdrop> backdrops;
    Table<SpriteSet>& sprites(SpriteType type) { return sprites_[static_cast<int>(type)]; }
    const Table<SpriteSet>& sprites(SpriteType type) const { return sprites_[static_cast<int>(type)]; }
    Table<Song> songs;
    Table<Sound> sounds;

    std::map<int, Script> scripts;  // by id
    Table<Trigger> triggers;

    // Gives the new script's id, which is one more than the highest so far.
    int add_script(const script::Block& body, int arguments = 0, const std::string& name = "");

    // Adds a door at each spot and a link from the first to the second. Gives the first door's number.
    int add_door(const Spot& from, const Spot& to);

    // Here a name that starts with "." gets the prefix: ".gen", "binsize.bin", `map_lump(3, 't')`.
    Bytes lump(std::string_view name) const;
    void replace_lump(std::string_view name, Bytes bytes);
    void remove_lump(std::string_view name);

    Lumps lumps() const;
    void write_folder(const std::string& path) const;
    void write_archive(const std::string& path) const;

private:
    std::string full_name(std::string_view name) const;

    std::array<Table<SpriteSet>, sprite_type_count> sprites_;
    std::map<std::string, std::optional<Bytes>> replaced_lumps_;
};

std::string map_lump(int map, char letter);

}  // namespace gamebuilder
