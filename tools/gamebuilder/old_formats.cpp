/*
 * Makes a game look older by encoding some lumps now, cutting their records short, and storing the
 * results as replacements, while newer lumps are removed.
 */
#include "gamebuilder/old_formats.h"

#include "gamebuilder/record.h"

namespace gamebuilder {

void make_old(Game& game, int version) {
    game.general.format_version = version;
    game.replace_lump(".say", shrunk(game.lump(".say"), 410, 400));
    game.replace_lump(".map", shrunk(game.lump(".map"), 50, 40));
    game.replace_lump(".stf", shrunk(game.lump(".stf"), 84, 64));
    game.replace_lump(".mas", array_dump(word_bytes(std::vector(768, 1))));
    if (version <= 4) {
        std::vector<int> palettes(800);
        // At eight words a palette this is word 23, the last of palette 2; the others stay 0.
        palettes[8 * 2 + 7] = 0x0102;
        game.replace_lump(".pal", array_dump(word_bytes(palettes)));
    }
    for (const char* name : {"archinym.lmp", "binsize.bin", "fixbits.bin", "attack.bin", "songdata.bin",
                             "sfxdata.bin", "palettes.bin", "uicolors.bin", "menus.bin", "menuitem.bin"}) {
        game.remove_lump(name);
    }
    game.general.words[81] = 0;
}

Bytes shrunk(const Bytes& lump, int size, int old_size) {
    Bytes bytes;
    // The lump's length must be a multiple of `size`, or the iterator steps over the end and the
    // loop runs on. Two records of 84 bytes cut to 64 leave 128.
    for (auto record = lump.begin(); record != lump.end(); record += size) {
        bytes.insert(bytes.end(), record, record + old_size);
    }
    return bytes;
}

}  // namespace gamebuilder
