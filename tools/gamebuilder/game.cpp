/*
 * Turns the tables of a Game into named lumps and writes them to a folder or into one archive. The
 * constructor supplies first entries, callers change the tables, and lumps() then runs the add_
 * functions, which encode one area each into a shared map. Last come the prefix on names that
 * start with a dot and the lumps replaced or removed by hand. Nothing is cached, so every call
 * reflects the tables as they are at that moment.
 */
#include "gamebuilder/game.h"

#include <algorithm>

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

// These words hold the last index of a table, one below its size, except word 100, which holds the
// number of backdrops. Songs and sounds may be empty, so theirs are kept from falling below 0.
void put_counts(Record& record, const Game& game) {
    const auto last_sprite = [&](int type) { return game.sprites(static_cast<SpriteType>(type)).last(); };
    record.word(0, game.maps.last());
    for (int type = 0; type <= 6; ++type) record.word(26 + type, last_sprite(type));
    record.words(33, {game.tilesets.last(), game.attacks.last(), game.heroes.last(), game.enemies.last()});
    record.words(37, {game.formations.last(), game.sprite_palettes.last(), game.text_boxes.last()});
    record.word(55, game.vehicles.last());
    record.word(77, std::max(game.sounds.last(), 0));
    record.words(79, {game.master_palettes.last(), game.menus.last()});
    // Each menu item takes 64 bytes: 384 bytes give 6 - 1 = 5. The cast comes before the
    // subtraction because size() is unsigned, and no items must give -1 rather than wrap around.
    record.word(81, static_cast<int>(encode_items(game.menus).size()) / 64 - 1);
    record.words(82, {game.items.last(), last_sprite(7), last_sprite(8)});
    record.word(97, game.shops.last());
    record.word(100, game.backdrops.size());
    record.word(172, std::max(game.songs.last(), 0));
}

Bytes encode_general(const Game& game) {
    const General& g = game.general;
    Record record(1000);
    put_counts(record, game);
    record.words(1, {g.title_backdrop, g.title_song + 1, g.victory_song + 1});
    record.words(41, {g.new_game_script, g.game_over_script});
    record.bits(44, g.suspended.mask());
    record.word(57, g.load_game_script);
    record.word(59, number(g.dissolve));
    record.word(63, g.damage_cap);
    for (int word = 65; const int cap : g.stat_caps.in_order()) record.word(word++, cap);
    record.word(78, g.master_palette);
    record.word(85, g.inventory_size);
    record.words(95, {g.format_version, g.money});
    record.bits(101, g.bits.mask());
    record.words(102, {g.start.x, g.start.y, g.start_map});
    record.word(171, g.enemy_death_sound + 1);
    record.words(173, {g.accept_sound + 1, g.cancel_sound + 1, g.cursor_sound + 1, g.letter_sound + 1});
    record.bits(177, g.more_bits.mask());
    record.words(179, {g.learned_sound + 1, g.not_learned_sound + 1, g.buy_sound + 1, g.hire_sound + 1});
    record.words(183, {g.sell_sound + 1, g.cannot_buy_sound + 1, g.cannot_sell_sound + 1});
    return array_dump(record.finish(g.words));
}

void add_identity(Lumps& lumps, const Game& game) {
    lumps["archinym.lmp"] = text_bytes(game.prefix + "\r\nMIRABOLT game builder\r\n");
    lumps["binsize.bin"] = word_bytes({122, 84, 32, 34, 50, 48, 64, 126, 410});
    lumps["fixbits.bin"] = word_bytes({0x0FFF});
    lumps[".gen"] = encode_general(game);

    Record browse(80);
    browse.packed_text(0, game.title, 38);
    browse.packed_text(20, game.about, 38);
    lumps["browse.txt"] = browse.finish();
}

void add_fighters(Lumps& lumps, const Game& game) {
    lumps[".dt0"] = encode_all(game.heroes);
    lumps[".itm"] = encode_all(game.items);
    lumps[".dt1"] = encode_all(game.enemies);
    lumps[".for"] = encode_all(game.formations);
    lumps[".efs"] = encode_all(game.formation_sets, 255);
    // An attack is cut after word 39: 80 bytes go to one lump and 122 to the other. Both grow in
    // table order, so equal positions belong to the same attack.
    for (const Attack& attack : game.attacks) {
        const Bytes bytes = encode(attack);
        append(lumps[".dt6"], {bytes.begin(), bytes.begin() + 80});
        append(lumps["attack.bin"], {bytes.begin() + 80, bytes.end()});
    }
}

void add_maps(Lumps& lumps, const Game& game) {
    lumps[".map"] = encode_all(game.maps);
    lumps[".veh"] = encode_all(game.vehicles);
    for (int i = 0; i < game.maps.size(); ++i) {
        append(lumps[".mn"], encode_name(game.maps[i]));
        append(lumps[".dox"], encode_doors(game.maps[i]));
        for (auto& [letter, bytes] : own_lumps(game.maps[i])) lumps[map_lump(i, letter)] = std::move(bytes);
    }
}

// Text n starts at byte 11 * n with its length, and a long one runs on over the slots behind it.
// With 15 characters, index 2 fills bytes 22 to 37, so index 3 at byte 33 fails the check while
// index 4 at 44 passes. This relies on the map's ascending order. Gaps are filled with zeros.
Bytes encode_global_texts(const std::map<int, std::string>& texts) {
    Bytes bytes;
    for (const auto& [index, text] : texts) {
        require_at_most(bytes.size(), 11 * index, "bytes before global text " + std::to_string(index));
        bytes.resize(11 * index);
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        append(bytes, text_bytes(text));
    }
    // Rounds up to whole slots: 38 bytes become (38 + 10) / 11 * 11 = 44.
    bytes.resize((bytes.size() + 10) / 11 * 11);
    return bytes;
}

void add_texts_and_menus(Lumps& lumps, const Game& game) {
    lumps[".say"] = encode_all(game.text_boxes);
    lumps[".stt"] = encode_global_texts(game.global_texts);
    lumps["menus.bin"] = encode_all(game.menus);
    lumps["menuitem.bin"] = encode_items(game.menus);
    lumps[".sho"] = encode_all(game.shops);
    for (const Shop& shop : game.shops) append(lumps[".stf"], encode_wares(shop));
    for (const std::string& name : game.tag_names) {
        Record record(42);
        record.wide_text(0, name, 20);
        append(lumps[".tmn"], record.finish());
    }
}

void add_palettes(Lumps& lumps, const Game& game) {
    // Assigned before the loop, which appends the palettes behind this header.
    lumps["palettes.bin"] = word_bytes({4, 768});
    for (const MasterPalette& palette : game.master_palettes) {
        append(lumps["palettes.bin"], encode(palette));
        append(lumps["uicolors.bin"], word_bytes({palette.ui_colours.begin(), palette.ui_colours.end()}));
    }
    lumps[".pal"] = word_bytes({4444, game.sprite_palettes.last(), 0, 0, 0, 0, 0, 0});
    append(lumps[".pal"], encode_all(game.sprite_palettes));
}

void add_pictures(Lumps& lumps, const Game& game) {
    lumps[".fnt"] = array_dump({game.font.begin(), game.font.end()});
    lumps[".mxs"] = encode_all(game.backdrops);
    lumps[".til"] = encode_all(game.tilesets);
    for (const Tileset& tileset : game.tilesets) {
        for (const TileAnimation& animation : tileset.animations) append(lumps[".tap"], encode(animation));
    }
    for (int i = 0; i < sprite_type_count; ++i) {
        const auto type = static_cast<SpriteType>(i);
        for (const SpriteSet& set : game.sprites(type)) {
            append(lumps[".pt" + std::to_string(i)], encode(set, type));
            append(lumps["defpal" + std::to_string(i) + ".bin"], word_bytes({set.palette}));
        }
    }
}

// Each entry is split in two: a record in the shared data lump, and the audio itself in a lump
// named after the kind, the index and the extension.
template <class T>
void add_audio(Lumps& lumps, const std::string& kind, const Table<T>& table) {
    lumps[kind + "data.bin"] = encode_all(table, 1);
    for (int i = 0; i < table.size(); ++i) {
        lumps[kind + std::to_string(i) + "." + table[i].extension] = file_of(table[i]);
    }
}

void add_scripts(Lumps& lumps, const Game& game) {
    Lumps package;
    Table<Trigger> names;
    for (const auto& [id, script] : game.scripts) {
        package[std::to_string(id) + ".vxz"] = encode(script);
        // Scripts without a name are packed too but get no entry in the name list.
        if (!script.name.empty()) names.add({script.name, id});
    }
    if (!package.empty()) lumps[".vxp"] = archive_of(package);
    lumps["plotscr.lst"] = encode_all(names);
    lumps["lookup1.bin"] = encode_all(game.triggers);
}

}  // namespace

// Defaults point at index 0, so something must be there: hero 0 wields item 0, the sword, whose
// weapon attack is attack 0, and formation 0 holds enemy 0. Songs, sounds and scripts start empty.
Game::Game() {
    heroes.add({});
    items.add({.name = "Sword", .weapon_attack = 0, .equip = Equip::Weapon});
    attacks.add({.name = "Strike"});
    enemies.add({.attacks = {0}});
    formations.add({.enemies = {{.enemy = 0}}});
    formation_sets.add({});
    shops.add({});
    vehicles.add({});
    text_boxes.add({});
    menus.add(usual_main_menu());
    maps.add({});
    tag_names.add({});
    master_palettes.add({});
    sprite_palettes.add({});
    tilesets.add({});
    backdrops.add({});
    for (Table<SpriteSet>& sets : sprites_) sets.add({});
}

Game::Game(const Game& other) = default;
Game& Game::operator=(const Game& other) = default;
Game::~Game() = default;

int Game::add_script(const script::Block& body, int arguments, const std::string& name) {
    // The first id is 1 and later ones follow the highest, so ids 1, 2 and 7 lead to 8 and the gap
    // stays.
    const int id = scripts.empty() ? 1 : scripts.rbegin()->first + 1;
    scripts[id] = {.name = name, .arguments = arguments, .body = body};
    return id;
}

// The link goes one way; a way back takes another call with the spots swapped. Both maps must
// already exist. The returned number is the door on the starting map.
int Game::add_door(const Spot& from, const Spot& to) {
    const int entrance = maps[from.map].doors.add({from.x, from.y});
    const int exit = maps[to.map].doors.add({to.x, to.y});
    maps[from.map].links.add({.door = entrance, .to_door = exit, .to_map = to.map});
    return entrance;
}

// Builds the whole game to get one lump, so take lumps() once when reading several. A name that is
// not there makes at() throw.
Bytes Game::lump(std::string_view name) const {
    return lumps().at(full_name(name));
}

// Kept under the name as given; lumps() adds the prefix, so a later change of prefix still
// applies. This also undoes an earlier remove_lump() of the same name.
void Game::replace_lump(std::string_view name, Bytes bytes) {
    replaced_lumps_[std::string(name)] = std::move(bytes);
}

void Game::remove_lump(std::string_view name) {
    replaced_lumps_[std::string(name)] = std::nullopt;
}

Lumps Game::lumps() const {
    Lumps made;
    add_identity(made, *this);
    add_fighters(made, *this);
    add_maps(made, *this);
    add_texts_and_menus(made, *this);
    add_palettes(made, *this);
    add_pictures(made, *this);
    add_audio(made, "song", songs);
    add_audio(made, "sfx", sounds);
    add_scripts(made, *this);

    Lumps named;
    for (auto& [name, bytes] : made) named[full_name(name)] = std::move(bytes);
    // Runs after the tables are encoded, so a replacement wins over the made lump. A missing value
    // means removal, while an empty Bytes still leaves an empty lump in place.
    for (const auto& [name, bytes] : replaced_lumps_) {
        named.erase(full_name(name));
        if (bytes) named[full_name(name)] = *bytes;
    }
    return named;
}

void Game::write_folder(const std::string& path) const {
    write_lumps(path, lumps());
}

void Game::write_archive(const std::string& path) const {
    write_bytes(path, archive_of(lumps()));
}

std::string Game::full_name(std::string_view name) const {
    return (name.starts_with('.') ? prefix : "") + std::string(name);
}

// Map 7 with letter t gives .t07 and map 123 gives 123.t, so from map 100 on the name has no
// leading dot and full_name() adds no prefix.
std::string map_lump(int map, char letter) {
    const std::string extension = {'.', letter};
    const std::string digits = std::to_string(map);
    if (map >= 100) return digits + extension;
    return extension + (map < 10 ? "0" : "") + digits;
}

}  // namespace gamebuilder
