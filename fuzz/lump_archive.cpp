// The input is a lump archive. It is listed in the browser, searched and unpacked.

#include "engine/base/lump_archive.h"

#include "browser/file_kinds.h"
#include "gamebuilder/game.h"
#include "harness/scratch.h"
#include "harness/target.h"

namespace mirabolt::fuzz {

// Both unpackings go to the same folder, so a lump that matches the mask comes out twice under one
// name and is counted once in the size.
void try_input(ByteView input) {
    Scratch scratch;
    const std::string archive = scratch.place("games/quest.rpg", input);
    examine_file(BrowseKind::Games, archive, scratch.path("temp/"));
    lump_exists(archive, "archinym.lmp");
    unlump_matching(archive, "*.vx?", scratch.path("temp"));
    unlump_all(archive, scratch.path("temp"));

    require(scratch.size_of_folder("temp") <= size_of(input), "more came out of the archive than is in it");
    // The input must still be unchanged in "games", and nothing may land in "outside" or in a
    // folder below "temp".
    scratch.require_no_files_but({"temp/*"});
}

// The third name would lead from "temp" to the "outside" folder if it were followed as a path.
std::vector<Bytes> seeds() {
    const gamebuilder::Game game;
    const Bytes title = game.lump("browse.txt");
    return {
        gamebuilder::archive_of({{"archinym.lmp", game.lump("archinym.lmp")}, {"browse.txt", title}}),
        gamebuilder::archive_of({{"1.vxz", encode(gamebuilder::Script{})}, {"empty", {}}}),
        gamebuilder::archive_of({{"../outside/escaped", title}}),
        gamebuilder::archive_of({{std::string(50, 'n'), title}, {"..", title}}),
    };
}

}  // namespace mirabolt::fuzz
