// A damaged saved game is shown in the load menu, loaded, and played on from. The first step chooses the
// save, what is done after loading it and the keys; the others damage it.

#include "engine/base/file.h"
#include "harness/damage.h"
#include "harness/playing.h"
#include "harness/rich_game.h"
#include "harness/target.h"

namespace mirabolt::fuzz {
namespace {

using namespace gb::script;

constexpr int frames = 120;
constexpr int save_count = 4;

// The builder writes no saves: the player does, after playing a script.
Bytes save_after(const Block& story) {
    gb::Game game = rich_game();
    game.general.new_game_script =
        game.add_script({call_script(outfit_script), do_(story), cmd("save in slot", 1), cmd("game over")});
    Scratch scratch;
    play(scratch, scratch.place("games/quest.rpg", gb::archive_of(game.lumps())), {}, 10 * frames);
    const std::optional<Bytes> save = read_file(scratch.path("games/quest.sav"));
    require(save.has_value(), "the game was not saved");
    return *save;
}

const Bytes& sound_save(int number) {
    static const std::array<Bytes, save_count> saves = {
        save_after({}),
        save_after({cmd("suspend player"), cmd("use NPC", 1), cmd("wait", 30), cmd("resume player")}),
        save_after({cmd("teleport to map", 2, 3, 3), cmd("pan camera", 1, 3, 2), cmd("show backdrop", 1)}),
        save_after({cmd("teleport to map", 1, 0, 0), cmd("camera follows NPC", 4), cmd("walk NPC", 4, 1, 9)}),
    };
    return saves[number % save_count];
}

// Its load-game script goes on to an opening. The party is the save's.
Bytes game_for(int opening) {
    gb::Game game = rich_game();
    game.general.bits.set(gb::GameBit::SkipLoadMenu, false);
    game.general.more_bits.set(gb::MoreGameBit::JustReloaded);
    game.general.load_game_script = opening_script(opening);
    game.scripts[outfit_script].body = {cmd("import globals", 1, 0, 4095), cmd("export globals", 3, 0, 9)};
    return gb::archive_of(game.lumps());
}

const Bytes& game_archive(int opening) {
    static std::vector<Bytes> archives(opening_count());
    Bytes& archive = archives[opening % opening_count()];
    if (archive.empty()) archive = game_for(opening);
    return archive;
}

}  // namespace

void try_input(ByteView input) {
    const std::vector<Step> steps = steps_of(input);
    const Step& first = steps.front();
    Bytes slot = sound_save(first[0]);
    for (const Step& step : std::span(steps).subspan(1)) damage(slot, step);
    // With any other version the slot is merely empty.
    if (first[2] % 16 != 0) put_word(slot, 0, first[2] % 4 != 0 ? 3 : 2);

    // In every slot of the menu, so that the keys find it.
    Bytes file;
    for (int copy = 0; copy < 4; ++copy) file.insert(file.end(), slot.begin(), slot.end());

    Scratch scratch;
    write_file(scratch.path("games/quest.sav"), file);
    play(scratch, scratch.place("games/quest.rpg", game_archive(first[1])), first, frames);
}

Step likely_step(Dice& dice) {
    return any_step(dice);
}

std::vector<Bytes> seeds() {
    Dice dice(1);
    std::vector<Bytes> inputs;
    for (int opening = 0; opening < opening_count(); opening += 2) {
        Step first = any_step(dice);
        first[1] = opening;
        inputs.push_back(input_of(std::array{first, any_step(dice)}));
    }
    return inputs;
}

}  // namespace mirabolt::fuzz
